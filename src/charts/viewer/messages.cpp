/*
 * Writes the help box, the warnings and the final problem messages in text mode, then blocks until
 * a key comes. All three entry points end in AwaitKey, which drops that key, so dismissing a
 * message never acts on the graph. ShowWarning and ShowProblem see to the video mode themselves,
 * whereas GraphHelp relies on its caller for it.
 */
#include "charts/viewer/messages.h"

#include <algorithm>

#include "common/frame.h"
#include "common/text.h"
#include "platform/keyboard.h"
#include "platform/video_mode.h"

namespace zarpo::charts {
namespace {

constexpr std::string_view kAnyKey = "Press any key to continue";

constexpr Rect kHelpBox{4, 11, 16, 56};
constexpr Attribute kHelpColours = MakeAttribute(0, 11);
constexpr int kFirstHelpRow = 6, kKeysColumn = 13, kLettersColumn = 46;

struct HelpLine {
  std::string_view left, right;
  int right_column = kLettersColumn;
};

// The wider key symbols of the last two lines start one and two columns early, so that the
// descriptions line up: 46 + 4, 45 + 5 and 44 + 6 all give column 50.
constexpr HelpLine kHelpLines[] = {
    {"F1   help (this screen)", "A   Area graph"},
    {"F2   2-D graph", "B   Bar graph"},
    {"F3   3-D graph", "H   Histogram"},
    {"F4   toggle background color", "L   Line graph"},
    {"F5   toggle report/graph", "M   Mixed graph"},
    {"F6   print graph/report", "O   Overlaping bars"},
    {"F9   move legend (left,", "P   Pie chart"},
    {"     right, top, bottom)", "\x18 \x19  tilt 3-D", kLettersColumn - 1},
    {"ESC  return to system", "\x11- -\x10 rotate 3-D", kLettersColumn - 2},
};

void WriteCentred(int row, std::string_view text) {
  // A text wider than the screen would get a negative column; it starts at 0 instead.
  WriteText({row, std::max((kScreenColumns - Length(text)) / 2, 0)}, text, kPlainAttribute);
}

void AwaitKey() {
  CursorHide();
  KeyboardRead();
}

}  // namespace

void GraphHelp() {
  // The shadow, one row down and two columns right. It must come first, since the box then covers
  // all but its lower and right edges.
  FillRect({kHelpBox.row + 1, kHelpBox.column + 2, kHelpBox.rows, kHelpBox.columns}, {});
  FillRect(kHelpBox, {' ', kHelpColours});
  DrawFrame(kHelpBox, kDoubleTopFrame, kHelpColours);
  WriteText({kHelpBox.row, 27}, " G R A P H    H E L P ", kHelpColours);
  int row = kFirstHelpRow;
  for (const HelpLine& line : kHelpLines) {
    WriteText({row, kKeysColumn}, line.left, kHelpColours);
    WriteText({row++, line.right_column}, line.right, kHelpColours);
  }
  // Nine lines from row 6 leave row at 15, so this lands on row 17, above the bottom border on row
  // 19. Another help line moves it down.
  WriteText({row + 2, 26}, kAnyKey, kHelpColours);
  AwaitKey();
}

void ShowWarning(std::string_view text) {
  if (CurrentVideoMode() != VideoMode::kText) SetVideoMode(VideoMode::kText);
  // Read after the mode change, so that the position belongs to the text screen.
  const Position at = CursorPosition();
  WriteText(at, text, kPlainAttribute);
  // The next warning starts from the cursor, so a run of them goes down the screen row by row.
  CursorMove({at.row + 1, 0});
  AwaitKey();
}

void ShowProblem(std::string_view text) {
  SetVideoMode(VideoMode::kText);
  WriteCentred(10, text);
  WriteCentred(12, kAnyKey);
  AwaitKey();
}

}  // namespace zarpo::charts
