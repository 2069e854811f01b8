// A picture made of characters, two dots to a cell.
#pragma once

#include <vector>

#include "host/picture.h"

namespace zarpo::host {

struct ColouredGlyph {
  char character;  // Code page 437.
  CellColours colours;
  bool operator==(const ColouredGlyph&) const = default;
};

using GlyphRows = std::vector<std::vector<ColouredGlyph>>;

// Whatever is drawn on the picture's background wins over it, so that thin lines are not lost.
GlyphRows ToHalfBlocks(const Picture& picture, int rows, int columns);

}  // namespace zarpo::host
