// What the agent can change about a graph with the keys. Drawing reads it and leaves it alone.
#pragma once

#include <optional>
#include <string_view>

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

constexpr std::optional<GraphType> GraphTypeOfLetter(char letter) {
  if (std::string_view("BLHAMOP").find(letter) == std::string_view::npos) return {};
  return static_cast<GraphType>(letter);
}

constexpr float kLeastTilt = 0.1f, kMostTilt = 0.35f;
constexpr float kLeastRotation = 0.15f, kMostRotation = 0.85f;

enum class LegendPos { kLeft = 1, kRight, kTop, kBottom, kNone };

struct View {
  int screen_code = kScreenVga;  // Corrected to the adapter; IsScreenCode holds.
  GraphType graph_type = GraphType::kBar;
  bool three_d = false;
  float tilt = 0.25f;     // The floor's share of the height.
  float rotation = 0.5f;  // Where the front corner lies across the width.
  LegendPos legend_pos = LegendPos::kLeft;
  int legend_style = 3;  // Entries to a legend row: 3, or 2 for long texts.
  bool scale_left = true, scale_right = true;
  bool painted_background = false;
};

}  // namespace zarpo::charts
