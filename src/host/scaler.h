// Stretching the screen to the size of a window.
#pragma once

#include <cstdint>
#include <vector>

#include "host/picture.h"

namespace zarpo::host {

// Pixels stay sharp and even at any size: only those that straddle an edge are blended. Only the
// rows that have changed are worked on, which makes a blinking cursor cost next to nothing.
class Scaler {
 public:
  struct Rows {
    int first = 0, count = 0;
  };

  Scaler(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Tells which rows of the result are new.
  Rows Update(Picture picture);

  // A row of the result as 0xRRGGBB; the rows below follow it.
  const std::uint32_t* row(int y) const { return &pixels_[static_cast<std::size_t>(y) * width_]; }

 private:
  int width_, height_;
  Picture shown_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace zarpo::host
