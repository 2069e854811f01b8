// A picture on its way to the printer.
#pragma once

#include <cstdint>
#include <vector>

namespace zarpo::charts {

// One colour number a pixel. All that lies outside is colour 0 and cannot be changed.
class Bitmap {
 public:
  Bitmap(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

  int width() const { return width_; }
  int height() const { return height_; }

  int At(int x, int y) const { return Contains(x, y) ? pixels_[y * width_ + x] : 0; }

  void Set(int x, int y, int colour) {
    if (Contains(x, y)) pixels_[y * width_ + x] = static_cast<std::uint8_t>(colour);
  }

  bool operator==(const Bitmap&) const = default;

 private:
  bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};

// Hercules pictures take narrower margins than the others.
constexpr bool IsWide(int width) { return width > 700; }

}  // namespace zarpo::charts
