// The bars, columns, lines and areas of a flat graph.
#pragma once

#include "charts/draw/drawing.h"
#include "charts/draw/flat_frame.h"

namespace zarpo::charts {

// Areas and histograms lie at the back, then come bars, and lines lie on top.
void DrawFlatSeries(Drawing& drawing, const FlatPlot& plot);

}  // namespace zarpo::charts
