// The value scale of a graph.
#pragma once

#include <algorithm>
#include <limits>

#include "charts/data/graph_setup.h"

namespace zarpo::charts {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// How a kind of drawing takes a value's height from the scale, and labels the scale to match.
struct ShareRule {
  bool from_minimum;  // Else the drawing stands on 0, whatever minimum the definition gives.
  // A share of the drawing's height beyond these is cut to them.
  float lowest = -kNoLimit, highest = kNoLimit;
};

// What runs off the flat plot is held to its frame, so its limit only keeps it within reach.
constexpr ShareRule kFlatShare{.from_minimum = true, .highest = 1.5f};
// Of the walls' height. Nothing stands under the floor.
constexpr ShareRule kBoxShare{.from_minimum = false, .lowest = 0, .highest = 2};
// The character chart stops its bars at the top of the screen.
constexpr ShareRule kCharacterShare{.from_minimum = false};

struct Scale {
  float max = 1000, min = 0;
  int divisor = 1;  // Of the labels: 1, a thousand or a million.
  bool percent = false;
  bool finite = true;  // When some value is not, the scale is the default and nothing is plotted.

  float range() const { return max - min; }

  // Labels then have one decimal.
  bool small() const { return max < 100 && min > -100; }

  // Where a drawing's scale begins, and how far it reaches from there to the top.
  float foot(ShareRule rule) const { return rule.from_minimum ? min : 0; }
  float height(ShareRule rule) const { return max - foot(rule); }

  // Whether a drawing has anything to stand its values on.
  bool Plots(ShareRule rule) const { return finite && height(rule) > 0; }

  // How much of a drawing's height a value stands above its foot.
  float Share(float value, ShareRule rule) const {
    return std::clamp((value - foot(rule)) / height(rule), rule.lowest, rule.highest);
  }
};

// The top is a round number, and may lie a little under the largest value. The bottom is 0 unless
// the definition asks for another.
Scale ComputeScale(const GraphSetup& setup, int screen_code);

}  // namespace zarpo::charts
