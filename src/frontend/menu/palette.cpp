/*
 * Derives display attributes from the screen settings. TableFor serves both entry points, each
 * with its own monochrome set: ApplyPalette loads the result into the menu's kit and adds the hot
 * key's colour, and PublishAttributes stores it in the table it is given.
 */
#include "frontend/menu/palette.h"

#include <algorithm>

#include "common/windows/boxes.h"

namespace zarpo::frontend::menu {
namespace {

using Attributes = decltype(AttrTable::attributes);

constexpr Attributes kMenuMonochrome = {0x07, 0x0F, 0x07, 0x0F, 0x70, 0x07,
                                        0x70, 0x70, 0x70, 0x07, 0x70, 0x07};
constexpr Attributes kPublishedMonochrome = {0x07, 0x70, 0x07, 0x0F, 0x70, 0x70,
                                             0x07, 0x70, 0x70, 0x07, 0x07, 0x07};
constexpr Attribute kMonochromeHotKey = 0x7F;

AttrTable TableFor(const ScreenConfig& config, const Attributes& monochrome) {
  // Starts out monochrome; for a colour monitor the configured pairs then overwrite it.
  AttrTable table{monochrome, config.monitor_type};
  if (IsColour(config))
    std::ranges::transform(config.colours, table.attributes.begin(), AttributeOf);
  return table;
}

}  // namespace

void ApplyPalette(WindowKit& kit, const ScreenConfig& config) {
  constexpr Slot kEmphasisSlot = 2;
  UseAttributes(kit, TableFor(config, kMenuMonochrome));
  // Slot n has its pair at index n - 1. The hot key takes slot 2's foreground on the bar's
  // background, so it blends into the bar.
  const ColourPair hot_key{config.colours[kEmphasisSlot - 1].foreground,
                           config.colours[kBarSlot - 1].background};
  PaletteSet(kit, kHotKeySlot, IsColour(config) ? AttributeOf(hot_key) : kMonochromeHotKey);
}

void PublishAttributes(AttrTable& table, const ScreenConfig& config) {
  table = TableFor(config, kPublishedMonochrome);
}

}  // namespace zarpo::frontend::menu
