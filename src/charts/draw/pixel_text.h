// Small text that can stand anywhere, and follows the window of a half page.
#pragma once

#include <string_view>

#include "charts/draw/drawing.h"

namespace zarpo::charts {

constexpr int kPixelTextHeight = 8;

// The advance by which captions are placed, even where the characters stand closer.
constexpr int kUsualCharWidth = 9;

// The point is the middle of the first character's foot. Each character stands higher than the one
// before it by the slope.
void DrawText(Drawing& drawing, Point at, std::string_view text, float slope = 0);

// The lowest row that text with its foot on row y takes: the descenders reach below the foot.
int LowestRowOfText(const Drawing& drawing, int y);

// Draws a value of the scale in the scale's unit, so that it ends just left of the point.
void DrawScaleLabel(Drawing& drawing, Point right_end, float value);

}  // namespace zarpo::charts
