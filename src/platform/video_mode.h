// The display adapter and its modes.
#pragma once

#include <cstdint>

namespace zarpo {

enum class Adapter : std::uint8_t {
  kVga,
  kVgaMono,
  kEga,
  kEgaMono,
  kCga,
  kHercules,
  kMda,
  kText,  // Colour text and no graphics: what a terminal can show.
};

Adapter InstalledAdapter();

constexpr bool IsMonochrome(Adapter adapter) {
  return adapter == Adapter::kVgaMono || adapter == Adapter::kEgaMono ||
         adapter == Adapter::kHercules || adapter == Adapter::kMda;
}

// Width by height by number of colours.
enum class VideoMode : std::uint8_t {
  kText,
  k640x480x16,
  k640x480x2,
  k640x350x16,
  k640x350x2,
  k640x200x16,
  k640x200x2,
  k320x200x4,
  k720x348x2,
};

constexpr int kMaxPixelWidth = 720, kMaxPixelHeight = 480;

struct ModeGeometry {
  int width, height, colours;
  int text_columns, text_rows, glyph_height;
};

const ModeGeometry& GeometryOf(VideoMode mode);

// Also clears the screen and homes the cursor, even when the mode stays the same.
void SetVideoMode(VideoMode mode);
VideoMode CurrentVideoMode();

}  // namespace zarpo
