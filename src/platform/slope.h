// The rows that a straight edge passes through, column by column. Outlines and fills share it, so
// that they always meet.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/graphics.h"

namespace zarpo {

// The divisor is positive.
constexpr std::int64_t FloorDivide(std::int64_t dividend, std::int64_t divisor) {
  return dividend / divisor - (dividend % divisor < 0 ? 1 : 0);
}

class Slope {
 public:
  // Stands at column x, which lies between the two ends.
  Slope(Point left, Point right, int x) : run_(std::max(right.x - left.x, 1)) {
    const int rise = right.y - left.y;
    whole_ = static_cast<int>(FloorDivide(rise, run_));
    part_ = rise - whole_ * run_;
    const std::int64_t risen = std::int64_t{rise} * (x - left.x) + run_ / 2;
    const std::int64_t rows = x == left.x ? 0 : FloorDivide(risen, run_);
    y_ = left.y + static_cast<int>(rows);
    error_ = static_cast<int>(risen - rows * run_);
  }

  // The nearest row.
  int y() const { return y_; }

  // One column to the right.
  void Step() {
    error_ += part_;
    const bool carry = error_ >= run_;
    y_ += whole_ + (carry ? 1 : 0);
    error_ -= carry ? run_ : 0;
  }

 private:
  int run_, whole_, part_, y_, error_;
};

}  // namespace zarpo
