// The graphics mode of each screen code, and the measures of a graph that depend on it.
#pragma once

#include <array>
#include <string_view>

#include "platform/screen.h"
#include "platform/video_mode.h"

namespace zarpo::charts {

constexpr int kMaxPies = 5;

struct PieRadius {
  int alone, beside_legend;
};

struct GraphMode {
  VideoMode video_mode;
  int width, height;  // As graphs are laid out. The Hercules screen is two rows short of it.
  bool colour_capable;
  int pie_label_across, pie_label_down;       // How far a percentage stands off the rim.
  std::array<PieRadius, kMaxPies> pie_radii;  // For one pie, for two, and so on.
};

// A code without graphics has the text mode.
const GraphMode& GraphModeOf(int screen_code);

// Switches to the code's mode and clears the screen.
const GraphMode& SetGraphMode(int screen_code);

// Writes in white on the character cells of a graph that is on the screen. Cells count from 0.
void WriteGraphText(Position at, std::string_view text);

}  // namespace zarpo::charts
