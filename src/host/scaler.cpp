/*
 * Stretches a picture of palette numbers to a fixed size in pixels, blending where a pixel
 * straddles two source pixels. Update compares the source rows with those of the last picture,
 * shown_, and mixes only the result rows they touch, first across and then down. The other rows of
 * pixels_ are kept from earlier calls, so they must stay untouched in between.
 */
#include "host/scaler.h"

#include <algorithm>
#include <span>

namespace zarpo::host {
namespace {

constexpr int kWhole = 256;

// The two neighbouring source pixels under one pixel of the result.
struct Tap {
  int first, second;
  int share;  // The second one's, out of kWhole.
};

// In units of 1 / size, a pixel covers the source from index * source_size to (index + 1) *
// source_size. From 2 pixels to 3, index 1 covers 2 to 4 and the edge is at 3, so the overhang is
// 1 and the share 1 * 256 / 2 = 128, an even blend.
Tap TapAt(int index, int size, int source_size) {
  const int first = index * source_size / size;
  const int overhang = std::max((index + 1) * source_size - (first + 1) * size, 0);
  return {first, overhang > 0 ? first + 1 : first, overhang * kWhole / source_size};
}

std::uint32_t Blend(std::uint32_t first, std::uint32_t second, std::uint32_t share) {
  const auto blend = [&](std::uint32_t mask) {
    // The weights add up to 256, so red and blue reach at most 0xFF00FF00, which still fits in 32
    // bits.
    return ((first & mask) * (kWhole - share) + (second & mask) * share) / kWhole & mask;
  };
  // Red and blue lie far enough apart to be multiplied together.
  return blend(0xFF00FF) | blend(0x00FF00);
}

std::span<const std::uint8_t> RowOf(const Picture& picture, int y) {
  return std::span(picture.colours).subspan(y * picture.width, picture.width);
}

std::uint32_t Sample(std::span<const std::uint8_t> row, Tap tap) {
  const auto packed = [&](int x) {
    const Rgb colour = kPalette[row[x]];
    return colour.red << 16 | colour.green << 8 | colour.blue;
  };
  return Blend(packed(tap.first), packed(tap.second), tap.share);
}

}  // namespace

Scaler::Scaler(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

Scaler::Rows Scaler::Update(Picture picture) {
  const bool same_mode = picture.width == shown_.width && picture.height == shown_.height;
  const auto is_shown = [&](int y) {
    return same_mode && std::ranges::equal(RowOf(picture, y), RowOf(shown_, y));
  };
  std::vector<Tap> across;
  for (int x = 0; x < width_; ++x) across.push_back(TapAt(x, width_, picture.width));

  Rows changed;
  for (int y = 0; y < height_; ++y) {
    const Tap down = TapAt(y, height_, picture.height);
    if (is_shown(down.first) && is_shown(down.second)) continue;
    const auto upper = RowOf(picture, down.first), lower = RowOf(picture, down.second);
    std::uint32_t* pixel = &pixels_[static_cast<std::size_t>(y) * width_];
    for (const Tap tap : across) {
      const std::uint32_t colour = Sample(upper, tap);
      *pixel++ = down.share == 0 ? colour : Blend(colour, Sample(lower, tap), down.share);
    }
    if (changed.count == 0) changed.first = y;
    // The range takes in unchanged rows that lie between: changes in rows 3 and 7 give first 3 and
    // count 5.
    changed.count = y + 1 - changed.first;
  }
  shown_ = std::move(picture);
  return changed;
}

}  // namespace zarpo::host
