// The adapter's character shapes, 8 pixels wide.
#pragma once

#include <cstdint>
#include <span>

namespace zarpo {

// The rows of a glyph from the top down, bit 7 leftmost. The height is 8, 14 or 16.
std::span<const std::uint8_t> Glyph(char character, int height);

}  // namespace zarpo
