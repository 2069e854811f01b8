// The large fonts for headings on paper, made from the adapter's own by doubling it.
#include <array>
#include <cstdint>

#include "charts/print/heading.h"
#include "charts/print/raster_job.h"
#include "common/bytes.h"
#include "platform/font.h"
#include "sample/installation/installation.h"

namespace zarpo::sample {
namespace {

using charts::kGlyphWidth;
using charts::kHeadingRows;

// The leftmost pixel of a row is its highest bit.
using LargeGlyph = std::array<std::uint16_t, kHeadingRows>;

// Each pixel becomes four. One of the four follows the two neighbours that it touches when they
// form a slope, which takes the stairs out of curves.
LargeGlyph Doubled(char character) {
  const std::span<const std::uint8_t> rows = Glyph(character, kHeadingRows / 2);
  const auto lit = [&](int x, int y) {
    return x >= 0 && x < 8 && y >= 0 && y < std::ssize(rows) && (rows[y] & 0x80 >> x) != 0;
  };
  LargeGlyph glyph{};
  for (int row = 0; row < kHeadingRows; ++row) {
    for (int column = 0; column < kGlyphWidth; ++column) {
      const int x = column / 2, dx = column % 2 == 0 ? -1 : 1;
      const int y = row / 2, dy = row % 2 == 0 ? -1 : 1;
      const bool side = lit(x + dx, y);
      const bool slope = side == lit(x, y + dy) && side != lit(x - dx, y) && side != lit(x, y - dy);
      if (slope ? side : lit(x, y)) glyph[row] |= 0x8000 >> column;
    }
  }
  return glyph;
}

LargeGlyph Bold(char character) {
  LargeGlyph glyph = Doubled(character);
  for (std::uint16_t& row : glyph) row |= row >> 1;
  return glyph;
}

// Letters leave two pixels free on their right, so they can lean that far.
LargeGlyph Slanted(char character) {
  LargeGlyph glyph = Doubled(character);
  for (int row = 0; row < 16; ++row) glyph[row] >>= row < 10 ? 2 : 1;
  return glyph;
}

std::string FontFile(LargeGlyph (*shape)(char)) {
  ByteWriter file;
  for (int character = charts::kFirstGlyph; character < 256; ++character) {
    for (const std::uint16_t row : shape(static_cast<char>(character))) file.U8(row >> 8).U8(row);
  }
  return file.bytes();
}

}  // namespace

void AddHeadingFonts(Installation& files) {
  int number = 0;
  for (const auto shape : {Doubled, Bold, Slanted}) {
    files["C/ZARPO/LS/" + charts::FontFileName(++number)] = FontFile(shape);
  }
}

}  // namespace zarpo::sample
