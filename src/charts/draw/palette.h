// What tells one series from another where there is no colour.
#pragma once

#include "platform/graphics.h"

namespace zarpo::charts {

constexpr int kBlack = 0, kWhite = 15;

struct Texture {
  Brush tile;
  int contrast;  // For edges that must show against the tile.
};

// Of palette entry 1 to 7, in the mode that the screen is in.
Texture TextureOf(int palette_index);

}  // namespace zarpo::charts
