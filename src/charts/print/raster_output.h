// Where an encoder sends its bytes, and how it ends.
#pragma once

#include <functional>
#include <string_view>

namespace zarpo::charts {

enum class PrintStatus {
  kOk = 0,
  kStopped = 1,
  kCaptureFull = 2,
  kCaptureNotReleased = 3,  // Only where freeing memory can fail, which here it cannot.
  kTooLittleMemory = 4,
};

struct RasterOutput {
  std::function<void(std::string_view bytes)> write;
  // Asked once a band or row, and never while the printer still waits for graphics data.
  std::function<bool()> stop_requested;
};

}  // namespace zarpo::charts
