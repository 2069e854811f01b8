// How a dot-matrix printer takes one column of dots.
#pragma once

#include <cstdint>
#include <string>

#include "charts/print/bitmap.h"

namespace zarpo::charts {

struct PrintHead {
  int bytes = 1, dots_per_byte = 8;
  bool top_is_low_bit = false;
  // Graphics data must not hold a carriage return, nor the 7-pin printers' command prefix. These
  // are sent in their place, at the price of one dot.
  char for_13 = 13, for_3 = 3;
};

constexpr PrintHead k7PinHead{.dots_per_byte = 7, .top_is_low_bit = true, .for_13 = 5, .for_3 = 2};
constexpr PrintHead k9PinHead{.for_13 = 12};
constexpr PrintHead k24PinHead{.bytes = 3, .for_13 = 5};
constexpr PrintHead kSixBitHead{.bytes = 4, .dots_per_byte = 6};

// How many rows of pixels the head prints in one sweep.
constexpr int BandHeight(const PrintHead& head, int dots_per_row) {
  return head.bytes * head.dots_per_byte / dots_per_row;
}

// Stands for every colour but 0.
constexpr int kAnyColour = -1;

// A bit for each of `rows` pixels from (x, top) down that has the colour. The top one is highest.
std::uint32_t ReadColumn(const Bitmap& picture, int x, int top, int rows, int colour);

// The bytes for such a column, which is one band high.
std::string EncodeColumn(const PrintHead& head, int dots_per_row, std::uint32_t column);

// The margin and the command after which the printer takes so many columns.
std::string NinePinHeader(int columns);
std::string TwentyFourPinHeader(int columns);

// The command alone.
std::string NinePinCommand(int columns);
std::string SixBitCommand(int columns);

// Sets the line spacing of a 9-pin or 24-pin printer and starts a new line.
std::string FeedBy(int steps);
constexpr int kBandFeed = 24;

}  // namespace zarpo::charts
