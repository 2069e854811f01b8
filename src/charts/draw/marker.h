// The small shapes that tell lines apart where there is no colour.
#pragma once

#include "platform/graphics.h"

namespace zarpo::charts {

// From a marker's centre to its farthest dots, on every side.
constexpr int kMarkerReach = 4;

// Shapes count from 1 to 7.
void DrawMarker(Canvas& canvas, int shape, Point centre);

}  // namespace zarpo::charts
