// What tells one series from another where there is no colour.
#pragma once

#include "platform/graphics.h"

namespace zarpo::charts {

constexpr int kBlack = 0, kWhite = 15;

// The tile of palette entry 1 to 7, in the mode that the screen is in.
Brush TileOf(int palette_index);

// Black or white, whichever shows against that tile.
int ContrastOf(int palette_index);

}  // namespace zarpo::charts
