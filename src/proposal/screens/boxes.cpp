/*
 * Draws framed boxes on the text screen, and the two notices made from them. The three kinds share
 * DrawBox and differ in their frame, and one adds a shadow. A status box stays where it is, while
 * a message box saves the screen, waits for a key and restores it.
 */
#include "proposal/screens/boxes.h"

#include "common/frame.h"
#include "common/numbers.h"
#include "common/text.h"

namespace zarpo::proposal {
namespace {

constexpr Attribute kShadow = MakeAttribute(8, 0);
constexpr Rect kStatusBox{.row = 9, .column = 29, .rows = 3, .columns = 21};
// The frame takes the two extra columns. With the shadow the box reaches column 73, counted from
// 0.
constexpr Rect kMessageBox{.row = 9, .column = 19, .rows = 4, .columns = kMessageWidth + 2};

void DrawBox(Rect box, const FrameStyle& style, Attribute frame, Attribute inside) {
  // Filling comes first, since it covers the edge as well and would wipe out the frame.
  FillRect(box, {' ', inside});
  DrawFrame(box, style, frame);
}

}  // namespace

void DrawSingleBox(Rect box, Attribute frame, Attribute inside) {
  DrawBox(box, kDoubleTopFrame, frame, inside);
}

void DrawSolidBox(Rect box, Attribute frame, Attribute inside) {
  DrawBox(box, kSolidFrame, frame, inside);
}

void DrawShadowBox(Rect box, Attribute frame, Attribute inside) {
  DrawBox(box, kDoubleFrame, frame, inside);
  // The shadow falls outside the box, two columns to the right and one row below, so the box needs
  // that much room on the screen.
  RecolourRect({box.row + 1, box.column + box.columns, box.rows - 1, 2}, kShadow);
  RecolourRect({box.row + box.rows, box.column + 2, 1, box.columns}, kShadow);
}

void WriteTitle(Rect box, std::string_view title, Attribute attribute) {
  // Halves go to the even column, and that is meant of columns counted from 1.
  const int left = box.column + 1, right = box.column + box.columns;
  const int centre = RoundToInt((left + right) / 2.0);
  // For 20 columns from column 10, left is 11, right 30 and the centre 20.5, which becomes 20. A
  // title of 5 gives 17.5, so 18, and the last 1 turns that into column 17 counted from 0.
  WriteText({box.row, RoundToInt(centre - Length(title) / 2.0) - 1}, title, attribute);
}

void ShowStatusBox(std::string_view text, Attribute attribute) {
  DrawShadowBox(kStatusBox, attribute, attribute);
  WriteText({kStatusBox.row + 1, kStatusBox.column + 1}, text, attribute);
}

Key ShowMessageBox(std::string_view message, Attribute attribute) {
  // Saved before the box is drawn, so that the shadow goes away with it.
  const ScreenImage before = ScreenSave();
  DrawShadowBox(kMessageBox, attribute, attribute);
  WriteText({kMessageBox.row + 1, kMessageBox.column + 1}, message, attribute);
  WriteText({kMessageBox.row + 2, kMessageBox.column + 1},
            "            PRESS ANY KEY TO CONTINUE              ", attribute);
  Beep();
  const Key key = KeyboardRead();
  ScreenRestore(before);
  return key;
}

}  // namespace zarpo::proposal
