/*
 * Paints the four edges as fills one cell thick, then the corners. The corners must come last,
 * since the edges run through them.
 */
#include "common/frame.h"

namespace zarpo {

void DrawFrame(Rect rect, const FrameStyle& style, Attribute attribute) {
  // Both are the last cells inside the rectangle: row 4 with 16 rows ends at row 19.
  const int bottom = rect.row + rect.rows - 1, right = rect.column + rect.columns - 1;
  FillRect({rect.row, rect.column, 1, rect.columns}, {style.top, attribute});
  FillRect({bottom, rect.column, 1, rect.columns}, {style.bottom, attribute});
  FillRect({rect.row, rect.column, rect.rows, 1}, {style.side, attribute});
  FillRect({rect.row, right, rect.rows, 1}, {style.side, attribute});
  WriteCell({rect.row, rect.column}, {style.top_left, attribute});
  WriteCell({rect.row, right}, {style.top_right, attribute});
  WriteCell({bottom, rect.column}, {style.bottom_left, attribute});
  WriteCell({bottom, right}, {style.bottom_right, attribute});
}

}  // namespace zarpo
