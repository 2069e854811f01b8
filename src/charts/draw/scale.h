// The value scale of a graph.
#pragma once

#include "charts/data/graph_setup.h"

namespace zarpo::charts {

struct Scale {
  float max = 1000, min = 0;
  int divisor = 1;  // Of the labels: 1, a thousand or a million.
  bool percent = false;
  bool finite = true;  // When some value is not, the scale is the default and nothing is plotted.

  float range() const { return max - min; }

  // Labels then have one decimal.
  bool small() const { return max < 100 && min > -100; }
};

// The top is a round number, and may lie a little under the largest value. The bottom is 0 unless
// the definition asks for another.
Scale ComputeScale(const GraphSetup& setup, int screen_code);

}  // namespace zarpo::charts
