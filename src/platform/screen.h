// The 80 by 25 text screen. Rows and columns count from 0, and all that falls outside is clipped.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zarpo {

constexpr int kScreenRows = 25, kScreenColumns = 80;

// Background times 16 plus foreground. The top bit makes the character blink.
using Attribute = std::uint8_t;
constexpr Attribute kPlainAttribute = 0x07, kBlink = 0x80;

// A foreground of 16 to 31 is the blinking form of colour 0 to 15.
constexpr Attribute MakeAttribute(int foreground, int background) {
  return static_cast<Attribute>((foreground & 16) << 3 | (background & 7) << 4 | (foreground & 15));
}

struct Cell {
  char character = ' ';
  Attribute attribute = kPlainAttribute;
  bool operator==(const Cell&) const = default;
};

struct Position {
  int row = 0, column = 0;
  bool operator==(const Position&) const = default;
};

struct Rect {
  int row = 0, column = 0, rows = 0, columns = 0;
  bool operator==(const Rect&) const = default;
};

constexpr Rect kWholeScreen{0, 0, kScreenRows, kScreenColumns};

struct Cursor {
  Position position;
  bool visible = true;
  bool operator==(const Cursor&) const = default;
};

struct ScreenImage {
  std::array<std::array<Cell, kScreenColumns>, kScreenRows> cells;
  Cursor cursor;
  bool operator==(const ScreenImage&) const = default;
};

// A blank outside the screen.
Cell ReadCell(Position at);
void WriteCell(Position at, Cell cell);

// Every byte is a glyph, control codes included. Nothing wraps and the cursor stays where it is.
void WriteText(Position at, std::string_view text, Attribute attribute);

void FillRect(Rect rect, Cell cell);

// Changes the colours and keeps the characters.
void RecolourRect(Rect rect, Attribute attribute);

// Moves the contents up by so many lines, or down when negative; 0 clears. Freed lines are blank.
void ScrollWindow(Rect rect, Attribute attribute, int lines);

// Also homes the cursor.
void ClearScreen(Attribute attribute = kPlainAttribute);

ScreenImage ScreenSave();
void ScreenRestore(const ScreenImage& image);

Position CursorPosition();
void CursorMove(Position to);
void CursorShow();
void CursorHide();

void Beep();

// Writes at the cursor like a teletype, in the colours that are there: lines wrap, the screen
// scrolls, "\n" starts a new line and "\a" beeps. The host repeats the text when the run ends.
void WriteStandardOutput(std::string_view text);
void WriteErrorOutput(std::string_view text);

}  // namespace zarpo
