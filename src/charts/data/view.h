// What the agent can change about a graph with the keys. Drawing reads it and leaves it alone.
#pragma once

#include "charts/data/screen_code.h"

namespace zarpo::charts {

// Each is the letter that asks for it.
enum class GraphType : char {
  kBar = 'B',
  kLine = 'L',
  kHistogram = 'H',
  kArea = 'A',
  kMixed = 'M',
  kOverlapping = 'O',
  kPie = 'P',
};

enum class LegendPos { kLeft = 1, kRight, kTop, kBottom, kNone };

struct View {
  int screen_code = kScreenVga;  // Corrected to the adapter; IsScreenCode holds.
  GraphType graph_type = GraphType::kBar;
  bool three_d = false;
  float tilt = 0.25f;     // The floor's share of the height, 0.1 to 0.35.
  float rotation = 0.5f;  // Where the front corner lies across the width, 0.15 to 0.85.
  LegendPos legend_pos = LegendPos::kLeft;
  int legend_style = 3;  // Entries to a legend row: 3, or 2 for long texts.
  bool scale_left = true, scale_right = true;
  bool painted_background = false;
};

}  // namespace zarpo::charts
