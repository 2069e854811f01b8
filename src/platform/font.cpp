/*
 * Cuts a glyph out of one of three tables, each holding 256 shapes in code order. The rows per
 * glyph follow from the table's size, and the result points into the table without a copy.
 */
#include "platform/font.h"

#include <cstddef>

namespace zarpo {
namespace {

// The build makes these from the system's console fonts.
constexpr std::uint8_t kFont8[] = {
#include "platform/font_8x8.inc"
};
constexpr std::uint8_t kFont14[] = {
#include "platform/font_8x14.inc"
};
constexpr std::uint8_t kFont16[] = {
#include "platform/font_8x16.inc"
};

std::span<const std::uint8_t> Font(int height) {
  if (height == 8) return kFont8;
  if (height == 14) return kFont14;
  return kFont16;
}

}  // namespace

std::span<const std::uint8_t> Glyph(char character, int height) {
  const std::span<const std::uint8_t> font = Font(height);
  const std::size_t rows = font.size() / 256;
  // The cast keeps codes from 128 up from turning negative. With 16 rows, 'A', code 65, starts at
  // byte 1040.
  return font.subspan(static_cast<std::uint8_t>(character) * rows, rows);
}

}  // namespace zarpo
