/*
 * Looks up the dimensions of a display mode and switches the machine's video record from one mode
 * to another, wiping it on the way.
 */
#include "platform/video_mode.h"

#include "platform/machine.h"

namespace zarpo {

Adapter InstalledAdapter() { return TheMachine().adapter; }

const ModeGeometry& GeometryOf(VideoMode mode) {
  // In the order of VideoMode.
  static constexpr ModeGeometry kModes[] = {
      {640, 400, 16, 80, 25, 16}, {640, 480, 16, 80, 30, 16}, {640, 480, 2, 80, 30, 16},
      {640, 350, 16, 80, 25, 14}, {640, 350, 2, 80, 25, 14},  {640, 200, 16, 80, 25, 8},
      {640, 200, 2, 80, 25, 8},   {320, 200, 4, 40, 25, 8},   {720, 348, 2, 80, 25, 14},
  };
  return kModes[static_cast<std::size_t>(mode)];
}

void SetVideoMode(VideoMode mode) {
  Video& video = TheMachine().video;
  if (mode != VideoMode::kText) {
    const ModeGeometry& geometry = GeometryOf(mode);
    // One element per pixel, and only as many as the mode shows: 320 by 200 clears the first
    // 64,000.
    std::fill_n(video.pixels.begin(), geometry.width * geometry.height, 0);
  }
  ClearScreen();
  video.mode = mode;
}

VideoMode CurrentVideoMode() { return TheMachine().video.mode; }

}  // namespace zarpo
