/*
 * Replaces a display code that doesn't suit the adapter, with one choice for each kind of adapter.
 */
#include "charts/data/screen_code.h"

namespace zarpo::charts {

int CorrectScreenCode(int screen_code, Adapter adapter) {
  if (screen_code <= 0) return screen_code;
  const bool for_mono_monitor = screen_code == kScreenHercules || screen_code == kScreenEgaMono;
  switch (adapter) {
    case Adapter::kEgaMono:
      return kScreenEgaMono;
    case Adapter::kHercules:
      return for_mono_monitor ? screen_code : kScreenHercules;
    case Adapter::kCga:
      return screen_code == kScreenFourColour ? screen_code : kScreenCga;
    case Adapter::kVgaMono:
      return kScreenVgaMono;
    case Adapter::kEga:
    case Adapter::kVga:
      // Codes 5 and 8 are for a monochrome monitor and become 4 here.
      return for_mono_monitor ? kScreenEgaLow : screen_code;
    case Adapter::kMda:
    case Adapter::kText:
      // Leaves the switch for the character chart below.
      break;
  }
  return kScreenCharacters;
}

}  // namespace zarpo::charts
