// The small shapes that tell lines apart where there is no colour.
#pragma once

#include "platform/graphics.h"

namespace zarpo::charts {

// Shapes count from 1 to 7.
void DrawMarker(Canvas& canvas, int shape, Point centre);

}  // namespace zarpo::charts
