/*
 * Picks a series' fill pattern, and the black or white to set against it, from one of two tables,
 * by the video mode at the time of the call.
 */
#include "charts/draw/palette.h"

#include <vector>

#include "charts/data/graph_setup.h"

namespace zarpo::charts {
namespace {

// Tiles differ in their number of rows, hence a list. It refers to its bytes without owning them,
// so entries belong in constants of static lifetime.
struct PaletteEntry {
  std::initializer_list<std::uint8_t> tile;
  int contrast;
};

// One bit a pixel.
constexpr PaletteEntry kBlackAndWhite[kMaxSeries] = {
    {{0x00, 0x22, 0x00, 0x11, 0x00, 0x88, 0x00, 0x44}, kWhite},
    {{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, kWhite},
    {{0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81}, kWhite},
    {{0xFF, 0xDD, 0xFF, 0xEE, 0xFF, 0x77, 0xFF, 0xBB}, kBlack},
    {{0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}, kWhite},
    {{0xEF, 0xDF, 0xBF, 0x7F, 0xFE, 0xFD, 0xFB, 0xF7}, kBlack},
    {{0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}, kBlack},
};

// Two bits a pixel.
constexpr PaletteEntry kFourColours[kMaxSeries] = {
    {{0x66, 0x99}, kWhite}, {{0xAA, 0xAA}, kWhite}, {{0x55, 0x55}, kBlack}, {{0x11, 0x44}, kWhite},
    {{0xBB, 0xEE}, kBlack}, {{0x88, 0x22}, kWhite}, {{0xDD, 0x77}, kBlack},
};

int ModeColours() { return GeometryOf(CurrentVideoMode()).colours; }

// A mode with any number of colours but four uses the black and white table.
const PaletteEntry& EntryOf(int palette_index) {
  return (ModeColours() == 4 ? kFourColours : kBlackAndWhite)[palette_index - 1];
}

}  // namespace

Brush TileOf(int palette_index) {
  // The same bits in every plane make white.
  const std::size_t planes = ModeColours() == 16 ? 4 : 1;
  // Each row is repeated for every plane before the next one follows. With four planes, a tile of
  // eight rows becomes 32 bytes.
  std::vector<std::uint8_t> tile;
  for (const std::uint8_t row : EntryOf(palette_index).tile) tile.insert(tile.end(), planes, row);
  return Canvas().TileBrush(tile);
}

int ContrastOf(int palette_index) { return EntryOf(palette_index).contrast; }

}  // namespace zarpo::charts
