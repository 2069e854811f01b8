// Pie charts.
#pragma once

#include "charts/draw/drawing.h"

namespace zarpo::charts {

// One pie for each of the first five rows, with a slice for each series. The first slice starts at
// the bottom and they follow counter-clockwise. Negative amounts count as 0.
void DrawPies(Drawing& drawing);

}  // namespace zarpo::charts
