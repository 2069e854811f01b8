// Frames drawn with the line characters of code page 437.
#pragma once

#include "platform/screen.h"

namespace zarpo {

struct FrameStyle {
  char top_left, top, top_right, side, bottom_left, bottom, bottom_right;
};

constexpr FrameStyle kDoubleFrame{'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xCD', '\xBC'};
constexpr FrameStyle kDoubleTopFrame{'\xD5', '\xCD', '\xB8', '\xB3', '\xC0', '\xC4', '\xD9'};
constexpr FrameStyle kSolidFrame{'\xDB', '\xDB', '\xDB', '\xDB', '\xDB', '\xDB', '\xDB'};

// Draws on the outermost cells of the rectangle and leaves the inside alone.
void DrawFrame(Rect rect, const FrameStyle& style, Attribute attribute);

}  // namespace zarpo
