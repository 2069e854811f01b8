/*
 * Shrinks or stretches a picture to a grid of character cells, each showing two dots, one above
 * the other. The commonest colour of the whole picture counts as its background, and is found once
 * before any dot. Each dot then takes its colour from its own rectangle of pixels, and each pair
 * of dots becomes one glyph with two colours.
 */
#include "host/half_blocks.h"

#include <algorithm>

namespace zarpo::host {
namespace {

constexpr char kFullBlock = '\xDB', kLowerHalf = '\xDC', kUpperHalf = '\xDF';

using ColourCounts = std::array<int, 16>;

// The pixels behind one of so many equal parts of a side; at least one.
struct Stretch {
  int first, end;
};

// Rounding down spreads the remainder, without gaps: 10 pixels in 4 parts give 0-2, 2-5, 5-7 and
// 7-10, each end excluded. With more parts than pixels, neighbours share a pixel.
Stretch Part(int index, int parts, int pixels) {
  const int first = index * pixels / parts;
  return {first, std::max((index + 1) * pixels / parts, first + 1)};
}

ColourCounts Count(const Picture& picture, Stretch across, Stretch down) {
  ColourCounts counts{};
  for (int y = down.first; y < down.end; ++y) {
    for (int x = across.first; x < across.end; ++x) {
      ++counts[picture.colours[y * picture.width + x]];
    }
  }
  return counts;
}

// On a tie the lowest colour number wins.
std::uint8_t Commonest(const ColourCounts& counts) {
  return static_cast<std::uint8_t>(std::ranges::max_element(counts) - counts.begin());
}

// The counts come by value, so the background can be struck out here without touching the
// caller's. If nothing else is left, the dot is background.
std::uint8_t DotColour(ColourCounts counts, std::uint8_t background) {
  counts[background] = 0;
  const std::uint8_t drawn = Commonest(counts);
  return counts[drawn] > 0 ? drawn : background;
}

// Colour goes into the foreground where it can: many terminals have no bright backgrounds.
ColouredGlyph GlyphOf(std::uint8_t upper, std::uint8_t lower) {
  if (upper == lower && upper == kBlack) return {' ', {kGrey, kBlack}};
  if (upper == lower) return {kFullBlock, {upper, kBlack}};
  // The higher number goes in front, as 8 to 15 are the bright colours: 15 above 1 is an upper
  // half in 15 on 1, and 1 above 15 a lower half in the same colours.
  if (upper > lower) return {kUpperHalf, {upper, lower}};
  return {kLowerHalf, {lower, upper}};
}

}  // namespace

GlyphRows ToHalfBlocks(const Picture& picture, int rows, int columns) {
  const std::uint8_t background =
      Commonest(Count(picture, {0, picture.width}, {0, picture.height}));
  const auto dot = [&](int x, int y) {
    const Stretch across = Part(x, columns, picture.width),
                  down = Part(y, 2 * rows, picture.height);
    return DotColour(Count(picture, across, down), background);
  };
  GlyphRows glyphs(rows);
  for (int row = 0; row < rows; ++row) {
    for (int x = 0; x < columns; ++x) {
      glyphs[row].push_back(GlyphOf(dot(x, 2 * row), dot(x, 2 * row + 1)));
    }
  }
  return glyphs;
}

}  // namespace zarpo::host
