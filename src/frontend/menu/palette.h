// The colours that follow from the screen settings.
#pragma once

#include "common/shell_link.h"
#include "common/windows/window.h"

namespace zarpo::frontend::menu {

// The slots that the menu draws in, besides those of common/windows/boxes.h.
constexpr Slot kSetupSlot = 4, kMonochromeHighlightSlot = 5, kValueSlot = 6, kEditedSlot = 7;
constexpr Slot kBarSlot = 8, kQuestionSlot = 10, kQuestionBorderSlot = 11, kHotKeySlot = 15;

// Any type of monitor but the colour one is drawn for as a monochrome one.
constexpr bool IsColour(const ScreenConfig& config) {
  return config.monitor_type == MonitorType::kColour;
}

// For the menu itself.
void ApplyPalette(WindowKit& kit, const ScreenConfig& config);

// For the other window programs, which have a monochrome set of their own.
void PublishAttributes(AttrTable& table, const ScreenConfig& config);

}  // namespace zarpo::frontend::menu
