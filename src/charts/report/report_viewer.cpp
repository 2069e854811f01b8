/*
 * Shows the report on the text screen and lets the reader scroll through its rows. The header and
 * column headings are drawn once, and after that only the window of rows is painted again for each
 * key. ShowReport holds the index of the top row and returns the key that ended the display.
 */
#include "charts/report/report_viewer.h"

#include <algorithm>

#include "common/frame.h"
#include "common/text.h"
#include "platform/video_mode.h"

namespace zarpo::charts {
namespace {

constexpr Rect kTopLine{0, 0, 1, kScreenColumns};
constexpr Rect kFrame{1, 0, kScreenRows - 1, kScreenColumns};
// Ten rows, starting right below the four heading lines at 10 to 13.
constexpr Rect kWindow{14, 1, 10, kScreenColumns - 2};
// The company line and two titles fill rows 2 to 4, and a note of up to five lines ends at row 9,
// just above the headings.
constexpr int kCompanyRow = 2, kFirstNoteRow = 5, kHeadingsRow = 10;

constexpr std::string_view kExitPrompt = " Press any key to exit report ";
constexpr std::string_view kScrollPrompt =
    " Press the arrow keys, PgUp, PgDn, Home, End to scroll; ESC to exit";

// The frame stands in the line's margin, and cuts off what is too long.
void WriteLine(int row, std::string_view line, Attribute attribute) {
  WriteText({row, kWindow.column}, Slice(line, 1, kWindow.columns), attribute);
}

void DrawSurroundings(const ReportSource& source) {
  const TextColours& colours = source.settings.text_colours;
  SetVideoMode(VideoMode::kText);
  CursorHide();
  ClearScreen(colours.report);
  FillRect(kTopLine, {' ', colours.top_line});
  DrawFrame(kFrame, kDoubleTopFrame, colours.report);

  int row = kCompanyRow;
  for (const ReportLine& line : ReportHeader(source, Medium::kScreen)) {
    const bool is_title = row > kCompanyRow && row < kFirstNoteRow;
    WriteLine(row++, line.text, is_title ? colours.title : colours.report);
  }
  row = kHeadingsRow;
  for (const std::string& line : ReportColumnHeadings(source)) {
    WriteLine(row++, line, colours.report);
  }
}

void DrawRows(const ReportSource& source, int top) {
  const Attribute attribute = source.settings.text_colours.report;
  const std::vector<Row>& rows = source.setup.rows;
  // Clears the whole window first, so the space below a short table is blank.
  FillRect(kWindow, {' ', attribute});
  for (int i = 0; i < kWindow.rows && top + i < std::ssize(rows); ++i) {
    WriteLine(kWindow.row + i, ReportRow(source, rows[top + i]), attribute);
  }
}

// Home and End ask for a jump of kLastYear rows and rely on ShowReport to limit it to the table.
int RowsToScroll(Key key) {
  switch (key) {
    case kKeyHome:
      return -kLastYear;
    case kKeyPgUp:
      return -kWindow.rows;
    case kKeyUp:
    case kKeyLeft:
      return -1;
    case kKeyDown:
    case kKeyRight:
      return 1;
    case kKeyPgDn:
      return kWindow.rows;
    case kKeyEnd:
      return kLastYear;
    default:
      return 0;
  }
}

}  // namespace

Key ShowReport(const ReportSource& source) {
  DrawSurroundings(source);
  // With 35 rows the last top is 25, which shows the final ten. Ten rows or fewer leave nothing to
  // scroll.
  const int last_top = static_cast<int>(source.setup.rows.size()) - kWindow.rows;
  const bool scrolls = last_top > 0;
  WriteText({}, scrolls ? kScrollPrompt : kExitPrompt, source.settings.text_colours.top_line);
  for (int top = 0;;) {
    DrawRows(source, top);
    const Key key = KeyboardRead();
    // A cursor key closes a short report too, but is handed back as 0 and not as a key to act on.
    if (!scrolls) return IsCursorKey(key) ? 0 : key;
    if (key == kKeyEsc || FunctionKeyNumber(key) != 0) return key;
    // The bounds are in order here because last_top is above 0. From top 20 of 35 rows, PgDn asks
    // for 30 and gets 25.
    top = std::clamp(top + RowsToScroll(key), 0, last_top);
  }
}

}  // namespace zarpo::charts
