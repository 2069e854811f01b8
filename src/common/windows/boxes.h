// The look that the menu, the input screens and the box program share, and their common boxes.
#pragma once

#include <string_view>

#include "common/shell_link.h"
#include "common/windows/window.h"

namespace zarpo {

constexpr char kLightShade = '\xB0', kDarkShade = '\xB2';
constexpr Slot kBoxSlot = 1, kDesktopSlot = 8, kShadowSlot = 12;
constexpr SlotCell kShadow{kLightShade, kShadowSlot};

// Sets the shaded desktop, and slots 1 to 12 from the table.
void UseAttributes(WindowKit& kit, const AttrTable& table);

// Shows a blank window with a double border in its own colour, and a shadow.
[[nodiscard]] Window OpenBox(WindowKit& kit, Rect inside, Slot slot = kBoxSlot);

// Shows two centred lines in a box just wide enough, in the middle of the screen.
[[nodiscard]] Window OpenCentredBox(WindowKit& kit, std::string_view first,
                                    std::string_view second);

enum class OtherKeys { kBeep, kIgnore };

// Waits for Y or N in either case.
[[nodiscard]] bool ReadYesOrNo(const WindowKit& kit, OtherKeys others = OtherKeys::kBeep);

// Beeps and shows a message until a key is pressed.
void ShowWarningBox(WindowKit& kit, std::string_view message);

// Asks whether to leave the system.
[[nodiscard]] bool ShowExitBox(WindowKit& kit, MonitorType monitor);

}  // namespace zarpo
