/*
 * Keeps a text screen as an array of cells with a cursor, held in the machine's video record.
 * Drawing goes through WriteCell and ReadCell, which check the position, so their callers need no
 * bounds checks. WriteText and FillRect leave the cursor alone, while output text goes through
 * Teletype, which writes at the cursor, wraps and scrolls; the same text is then copied to a host
 * descriptor.
 */
#include "platform/screen.h"

#include <unistd.h>

#include "platform/code_page.h"
#include "platform/machine.h"

namespace zarpo {
namespace {

ScreenImage& Screen() { return TheMachine().video.text; }

bool IsOnScreen(Position at) {
  return at.row >= 0 && at.row < kScreenRows && at.column >= 0 && at.column < kScreenColumns;
}

// Cuts at the near edge without moving the far one: row -2 with 5 rows becomes row 0 with 3. A
// rectangle wholly outside ends up with a height or width of zero or less, and loops over it do
// nothing.
Rect Clip(Rect rect) {
  const int row = std::max(rect.row, 0), column = std::max(rect.column, 0);
  return {row, column, std::min(rect.row + rect.rows, kScreenRows) - row,
          std::min(rect.column + rect.columns, kScreenColumns) - column};
}

template <typename Visit>
void ForEachPosition(Rect rect, Visit visit) {
  rect = Clip(rect);
  for (int row = rect.row; row < rect.row + rect.rows; ++row) {
    for (int column = rect.column; column < rect.column + rect.columns; ++column) {
      visit(Position{row, column});
    }
  }
}

void StartNewLine() {
  const int row = CursorPosition().row + 1;
  if (row == kScreenRows) ScrollWindow(kWholeScreen, kPlainAttribute, 1);
  // After a scroll row is still 25, and CursorMove clamps it to 24, the line just freed.
  CursorMove({row, 0});
}

void Teletype(char character) {
  const Position at = CursorPosition();
  if (character == '\a') return Beep();
  if (character == '\r') return CursorMove({at.row, 0});
  if (character == '\n') return StartNewLine();
  WriteCell(at, {character, ReadCell(at).attribute});
  // Wraps as soon as column 79 is filled, so a full line of 80 characters followed by a newline
  // leaves an empty line.
  if (at.column + 1 == kScreenColumns) return StartNewLine();
  CursorMove({at.row, at.column + 1});
}

void WriteOutput(int descriptor, std::string_view text) {
  for (const char character : text) Teletype(character);
  // The screen has the text; there is nowhere to report that the host's copy failed.
  (void)WriteAll(descriptor, TextToUtf8(text));
}

}  // namespace

Cell ReadCell(Position at) { return IsOnScreen(at) ? Screen().cells[at.row][at.column] : Cell{}; }

void WriteCell(Position at, Cell cell) {
  if (IsOnScreen(at)) Screen().cells[at.row][at.column] = cell;
}

void WriteText(Position at, std::string_view text, Attribute attribute) {
  for (const char character : text) {
    WriteCell(at, {character, attribute});
    ++at.column;
  }
}

void FillRect(Rect rect, Cell cell) {
  ForEachPosition(rect, [&](Position at) { WriteCell(at, cell); });
}

void RecolourRect(Rect rect, Attribute attribute) {
  ForEachPosition(rect, [&](Position at) { WriteCell(at, {ReadCell(at).character, attribute}); });
}

void ScrollWindow(Rect rect, Attribute attribute, int lines) {
  rect = Clip(rect);
  // The copy is needed when scrolling down: with lines at -1, row 1 takes row 0, which the loop
  // has already overwritten.
  const ScreenImage before = ScreenSave();
  ForEachPosition(rect, [&](Position at) {
    const int source = at.row + lines;
    // Sources outside the rectangle count as freed, so nothing is drawn in from around the window.
    const bool freed = lines == 0 || source < rect.row || source >= rect.row + rect.rows;
    WriteCell(at, freed ? Cell{' ', attribute} : before.cells[source][at.column]);
  });
}

void ClearScreen(Attribute attribute) {
  FillRect(kWholeScreen, {' ', attribute});
  CursorMove({0, 0});
}

ScreenImage ScreenSave() { return Screen(); }

void ScreenRestore(const ScreenImage& image) { Screen() = image; }

Position CursorPosition() { return Screen().cursor.position; }

void CursorMove(Position to) {
  Screen().cursor.position = {std::clamp(to.row, 0, kScreenRows - 1),
                              std::clamp(to.column, 0, kScreenColumns - 1)};
}

void CursorShow() { Screen().cursor.visible = true; }

void CursorHide() { Screen().cursor.visible = false; }

void Beep() { ++TheMachine().video.beeps; }

void WriteStandardOutput(std::string_view text) { WriteOutput(STDOUT_FILENO, text); }

void WriteErrorOutput(std::string_view text) { WriteOutput(STDERR_FILENO, text); }

}  // namespace zarpo
