/*
 * Builds the shared boxes in layers, from a bordered window up to prompts that hold their box in a
 * local variable while they wait for a key.
 */
#include "common/windows/boxes.h"

#include <algorithm>

#include "common/text.h"

namespace zarpo {

void UseAttributes(WindowKit& kit, const AttrTable& table) {
  DesktopColour(kit, kDesktopSlot);
  DesktopFill(kit, kDarkShade);
  // Slots count from 1 and the table from 0, so slot 1 takes attributes[0].
  for (Slot slot = 1; slot <= kColourPairs; ++slot) {
    PaletteSet(kit, slot, static_cast<Attribute>(table.attributes[slot - 1]));
  }
}

Window OpenBox(WindowKit& kit, Rect inside, Slot slot) {
  Window box = BarWindowOpen(kit, inside, slot);
  WindowBorder(box, slot);
  WindowShadow(box, kShadow);
  return box;
}

Window OpenCentredBox(WindowKit& kit, std::string_view first, std::string_view second) {
  constexpr int kRow = 10, kWidest = 76, kMargins = 3;
  const int width = std::min(std::max(Length(first), Length(second)), kWidest);
  if (Length(first) > kWidest) first = Left(first, kWidest - 1);
  // With texts of 20 and 24 letters, the inside is 27 wide; the first text starts at column 3 and
  // the second at 1.
  Window box = OpenBox(kit, {kRow, (kScreenColumns - 2 - width) / 2, 2, width + kMargins});
  WindowWrite(box, {0, (width - Length(first)) / 2 + 1}, first);
  WindowWrite(box, {1, (width - Length(second)) / 2 + 1}, second);
  return box;
}

// Returns only on Y or N; other keys keep it waiting.
bool ReadYesOrNo(const WindowKit& kit, OtherKeys others) {
  for (;;) {
    const Key key = UpperCaseKey(KeyboardRead(kit));
    if (key == 'Y' || key == 'N') return key == 'Y';
    if (others == OtherKeys::kBeep) Beep();
  }
}

void ShowWarningBox(WindowKit& kit, std::string_view message) {
  const Window box = OpenCentredBox(kit, message, "Hit any key to continue");
  Beep();
  KeyboardRead(kit);
}

bool ShowExitBox(WindowKit& kit, MonitorType monitor) {
  constexpr Slot kTextSlot = 10, kTitleSlot = 11;
  // A copy of the whole palette, put back after the answer because UseAttributes gives slots 10
  // and 11 colours of their own.
  const auto palette = kit.palette;
  if (monitor == MonitorType::kColour) {
    PaletteSet(kit, kTextSlot, 0x0B);
    PaletteSet(kit, kTitleSlot, 0x0C);
  }
  Window box = OpenBox(kit, {10, 27, 5, 25}, kTextSlot);
  WindowTitle(box, " EXIT ", kTitleSlot);
  WindowWrite(box, {1, 1}, "Exit Morvessa");
  WindowWrite(box, {2, 1}, "    Return to DOS");
  WindowWrite(box, {3, 1}, " Are You sure (Y/N)?");
  const bool confirmed = ReadYesOrNo(kit);
  kit.palette = palette;
  return confirmed;
}

}  // namespace zarpo
