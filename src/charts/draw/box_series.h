// The blocks and ribbons of a 3-D graph.
#pragma once

#include "charts/draw/box_frame.h"
#include "charts/draw/drawing.h"

namespace zarpo::charts {

// Each series has a lane on the floor, the lowest rank the one at the front.
void DrawBoxSeries(Drawing& drawing, const Box& box);

}  // namespace zarpo::charts
