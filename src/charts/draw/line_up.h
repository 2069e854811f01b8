// The order in which the series are drawn, and the look that each gets.
#pragma once

#include <vector>

#include "charts/data/graph_setup.h"
#include "charts/data/settings.h"
#include "charts/data/view.h"
#include "charts/draw/draw_pass.h"

namespace zarpo::charts {

struct DrawnSeries {
  const Series* series;
  int rank;        // From 1: by rising total, or as defined. Picks the lane, marker and character.
  GraphType kind;  // Never mixed or a pie.
  int colour;
  int palette_index;
};

// From the highest rank to the lowest, so that small series are drawn over large ones.
std::vector<DrawnSeries> LineUp(const Settings& settings, const GraphSetup& setup, const View& view,
                                const DrawPass& pass);

}  // namespace zarpo::charts
