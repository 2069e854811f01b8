// What a printer would make of a job, worked out from its command language alone.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/print/bitmap.h"
#include "charts/print/raster_output.h"

namespace zarpo::test {

// Rows of dots. A dot is 0 for bare paper. Otherwise it is a palette index, or has a bit set for
// each colour of the ribbon that has struck it.
using Dots = std::vector<std::vector<int>>;

constexpr int Ribbon(int number) { return 1 << number; }

struct Printout {
  // The job, with the number of bytes in angle brackets in place of each stretch of graphics data.
  std::string outline;
  // One for each run of graphics that the printer's end sequence closes.
  std::vector<Dots> pictures;
};

Printout ReadBack(int printer, std::string_view bytes);

// How pixels become dots.
struct Placement {
  int across = 1, down = 1;
  int left = 0, top = 0;
};

// Whether the dots are those of the picture and no others. `ink` gives the dot for a colour.
testing::AssertionResult Shows(
    const Dots& dots, const charts::Bitmap& picture, Placement placement,
    const std::function<int(int)>& ink = [](int colour) { return colour != 0; });

// Pixels of the colours 0 to `colours` - 1 at random, times `factor`. None of the bytes that
// printers cannot take comes of a picture with two colours.
charts::Bitmap Noise(int width, int height, int colours, int factor = 1);

// Collects bytes, and asks for a stop at the look with this number, counted from 1.
charts::RasterOutput Into(std::string& bytes, int stop_at = 0);

std::string Times(int count, std::string_view text);
int Count(std::string_view text, std::string_view part);

}  // namespace zarpo::test
