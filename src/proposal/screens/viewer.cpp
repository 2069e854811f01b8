/*
 * Shows a report through a window that moves over its pages. The whole state is one Viewport: each
 * turn of the loop draws from it, reads a key and replaces it with the moved one. Tables and
 * proposals share this path, and fixed_lines above 0 marks a table, which scrolls below its
 * heading and sideways by cells.
 */
#include "proposal/screens/viewer.h"

#include <algorithm>

#include "common/numbers.h"
#include "proposal/pages/table_view.h"
#include "proposal/screens/boxes.h"

namespace zarpo::proposal {
namespace {

constexpr Rect kFrame{.row = 1, .column = 0, .rows = 22, .columns = kScreenColumns};
constexpr int kTextRows = kFrame.rows - 2;
constexpr int kStatusColumn = 60;

// What is out of sight above and to the left.
struct Viewport {
  int page = 0, lines = 0, columns = 0;
};

bool IsTable(const Report& report) { return report.fixed_lines > 0; }

// Moves within a page up to the point where its last line is on the last row: 50 lines with 20
// rows give a limit of 30, and a shorter page gives 0. A single step turns the page only at the
// edge, but a step by page turns it at once. If there is no neighbour, the step is clamped.
Viewport ScrollViewLines(const Report& report, Viewport view, int lines, bool by_page) {
  const int limit = std::max(static_cast<int>(report.pages[view.page].size()) - kTextRows, 0);
  const int neighbour = view.page + (lines > 0 ? 1 : -1);
  const bool at_edge = view.lines == (lines > 0 ? limit : 0);
  if ((by_page || at_edge) && neighbour >= 0 && neighbour < std::ssize(report.pages)) {
    // The other members fall back to 0, so a page is entered at its top even when going up.
    return {.page = neighbour};
  }
  view.lines = std::clamp(view.lines + lines, 0, limit);
  return view;
}

Viewport ScrollViewColumns(const Report& report, Viewport view, int columns) {
  constexpr int kColumnsInSight = (kTextWidth - kYearAndAgeWidth) / kCellWidth;
  const int limit = std::max(report.column_count - kColumnsInSight, 0);
  view.columns = std::clamp(view.columns + columns, 0, limit);
  return view;
}

Viewport MovedBy(Key key, const Report& report, Viewport view) {
  // Only the rows below the heading scroll: with 5 fixed lines a page step is 15, so no line is
  // passed over.
  const int height = kTextRows - report.fixed_lines;
  switch (key) {
    case kKeyUp:
      return ScrollViewLines(report, view, -1, /*by_page=*/false);
    case kKeyDown:
      return ScrollViewLines(report, view, 1, /*by_page=*/false);
    case kKeyPgUp:
      return ScrollViewLines(report, view, -height, /*by_page=*/true);
    case kKeyPgDn:
      return ScrollViewLines(report, view, height, /*by_page=*/true);
    case kKeyLeft:
      return ScrollViewColumns(report, view, -1);
    case kKeyRight:
      return ScrollViewColumns(report, view, 1);
    default:
      return view;
  }
}

void DrawText(const Report& report, Viewport view, const PrintColours& colours) {
  const Lines& page = report.pages[view.page];
  // The frame takes the place of a table's margin.
  const int offset = IsTable(report) ? 1 + view.columns * kCellWidth : 0;
  for (int row = 0; row < kTextRows; ++row) {
    const bool fixed = row < report.fixed_lines;
    const int line = fixed ? row : row + view.lines;
    const std::string_view text =
        line < std::ssize(page) ? Slice(page[line], offset, kTextWidth) : "";
    // Rows past the end of the page are written too, as blanks, to clear what the previous view
    // left there.
    WriteText({kFrame.row + 1 + row, kFrame.column + 1}, FitLeft(text, kTextWidth),
              fixed ? colours.emphasis : colours.screen);
  }
}

void DrawKeyLine(const Report& report, Viewport view, Attribute attribute) {
  std::string line =
      FitLeft(" Use the up/down arrow keys to scroll, press [ESC] to exit", kStatusColumn);
  if (!IsTable(report)) {
    line += "PAGE:" + PrintedValue(view.page + 1) + "LINE:" + PrintedValue(view.lines + 1);
  }
  WriteText({0, 0}, FitLeft(line, kScreenColumns), attribute);
}

}  // namespace

ExitKey ReportViewer(const Report& report, std::string_view title, const PrintColours& colours) {
  DrawSingleBox(kFrame, colours.viewer_frame, colours.screen);
  WriteTitle(kFrame, title, colours.viewer_title);
  for (Viewport view;;) {
    DrawKeyLine(report, view, colours.emphasis);
    DrawText(report, view, colours);
    const Key key = KeyboardRead();
    if (EndsScreen(key)) return ExitKeyOf(key);
    view = MovedBy(key, report, view);
  }
}

}  // namespace zarpo::proposal
