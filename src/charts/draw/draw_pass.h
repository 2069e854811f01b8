// What one drawing of a graph is for. The default is the screen; a printed page may take several.
#pragma once

#include <array>

#include "charts/data/graph_setup.h"

namespace zarpo::charts {

// A half fills the screen with its part of a drawing that is twice as high.
enum class PrintHalf { kWhole, kUpper, kLower };

struct DrawPass {
  bool on_paper = false;
  PrintHalf half = PrintHalf::kWhole;

  // 0 unless colours are printed one at a time. Then it is the series from 1 on, with the frame and
  // the texts one past the last series, or the PaintJet's plane from 1 to 4.
  int colour_layer = 0;
  // In a layer, these take the place of the colours of the setup's series.
  std::array<int, kMaxSeries> layer_colours{};

  int hatch_spacing = 2;  // Of the lines across the fronts of a 3-D graph in colour: 2 or 4.
};

}  // namespace zarpo::charts
