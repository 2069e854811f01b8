// A bar of items along the top of the screen, with pull-downs and a description line at the bottom.
//
//   Left, Right       along the bar, wrapping; an open pull-down gives way to its neighbour's
//   Up, Down          in a pull-down, wrapping; on the bar, Down opens the pull-down
//   Home, End         to the ends of the pull-down if one is open, else of the bar
//   Enter, hot key    opens an item's pull-down, or chooses the item if it has none
//   Esc               closes the pull-down, or else leaves the menu
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/windows/window.h"

namespace zarpo {

struct MenuEntry {
  std::string text;  // The first "^" is not shown, and marks the next character as the hot key.
  std::string description;
  std::optional<Key> key;  // Chooses a bar item from anywhere in the menu.
  int value = 0;           // What BarMenuRun answers for it.
};

struct MenuItem {
  MenuEntry entry;
  std::vector<MenuItem> pull_down;
  Position at;  // Of a bar item.
};

struct BarMenuColours {
  Slot plain = 0, highlight = 0, hot_key = 0;
  SlotCell shadow;
};

// The bar stays on the screen from its first run until the menu goes.
struct BarMenu {
  WindowKit& kit;
  BarMenuColours colours;
  std::vector<MenuItem> bar;
  int current = 0;
  Window window;
};

// Adds an item to the bar, or to the pull-down of the bar item with that index, and gives the new
// item's index. A bar that is too long for one row goes on in the next.
int BarMenuAddItem(BarMenu& menu, MenuEntry entry, std::optional<int> parent = {});

// The value of the chosen item; nothing after Esc. The bar must have an item.
std::optional<int> BarMenuRun(BarMenu& menu);

}  // namespace zarpo
