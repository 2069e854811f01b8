/*
 * Runs a chain of menus, each drawn in a box set off from the one before, until an item with an
 * action is chosen or a key ends the screen. RunMenu handles the keys within one box and reports a
 * Pick; PrintMenu turns that into an action, an exit key or the next submenu. There is no way back
 * up the chain, since Esc ends it at any depth.
 */
#include "proposal/screens/menu.h"

#include <algorithm>

#include "common/text.h"
#include "proposal/screens/boxes.h"

namespace zarpo::proposal {
namespace {

constexpr int kRowsAboveItems = 2;

// Five items give 9 rows, 3 to 11: the items take rows 5 to 9, with a blank row and the frame on
// either side.
Rect FirstBox(const Menu& menu) {
  const int items = std::ssize(menu);
  return {.row = 3, .column = 20, .rows = items + 4, .columns = 38};
}

// One row shorter than the box that it came from, unless its items need more.
Rect SubmenuBox(Rect parent, const Menu& menu) {
  return {parent.row + 3, parent.column + 5,
          std::max<int>(parent.rows - 1, kRowsAboveItems + std::ssize(menu) + 1), parent.columns};
}

void DrawItems(const Menu& menu, Rect box, int highlighted, const PrintColours& colours) {
  for (int i = 0; i < std::ssize(menu); ++i) {
    WriteText({box.row + kRowsAboveItems + i, box.column + 1},
              FitLeft(Format("  %c - ", 'A' + i) + menu[i].text, box.columns - 2),
              i == highlighted ? colours.highlight : colours.menu);
  }
}

// The index that a letter or a digit stands for; below 0 for any other key.
int ItemNamedBy(Key key) {
  // "B" and "2" both give 1. "0" gives -1, which the caller rejects like any other key that names
  // no item.
  key = UpperCaseKey(key);
  if (IsDigit(key)) return key - '1';
  return key >= 'A' && key <= 'Z' ? key - 'A' : -1;
}

int MovedBy(Key key, int item, int last) {
  if (key == kKeyHome) return 0;
  if (key == kKeyEnd) return last;
  if (key == kKeyDown || key == kKeyRight) return std::min(item + 1, last);
  if (key == kKeyUp || key == kKeyLeft) return std::max(item - 1, 0);
  return item;
}

// Refers into the menu that was run, so that menu must outlive it.
struct Pick {
  Key key;  // Enter for an item that was chosen in any way.
  const MenuItem& item;
};

Pick RunMenu(const Menu& menu, Rect box, std::string_view title, const PrintColours& colours) {
  DrawSolidBox(box, colours.menu_frame, colours.menu);
  WriteTitle(box, title, colours.highlight);
  for (int item = 0;;) {
    DrawItems(menu, box, item, colours);
    const Key key = KeyboardRead();
    if (key == kKeyEnter || EndsScreen(key)) return {key, menu[item]};
    if (const int named = ItemNamedBy(key); named >= 0 && named < std::ssize(menu)) {
      // Moves the highlight to the named item before returning, because this box stays in sight
      // behind a submenu.
      DrawItems(menu, box, named, colours);
      return {kKeyEnter, menu[named]};
    }
    item = MovedBy(key, item, std::ssize(menu) - 1);
  }
}

}  // namespace

MenuChoice PrintMenu(const std::vector<Menu>& menus, const PrintColours& colours) {
  const Menu* menu = &menus.front();
  Rect box = FirstBox(*menu);
  std::string title = "PRINT/DISPLAY MENU";
  for (bool in_submenu = false;; in_submenu = true) {
    const auto [key, item] = RunMenu(*menu, box, title, colours);
    if (key == kKeyEsc) return {in_submenu ? PrintAction::kNone : PrintAction::kLeave};
    if (key != kKeyEnter) return {.exit_key = ExitKeyOf(key)};
    // A positive code is the number of a submenu, counted from 1, and any other is a negated
    // action: 2 opens menus[1], while -3 returns the action whose value is 3.
    if (item.code <= 0) return {static_cast<PrintAction>(-item.code), item.text};
    menu = &menus[item.code - 1];
    box = SubmenuBox(box, *menu);
    title = UpperCase(item.text);
  }
}

}  // namespace zarpo::proposal
