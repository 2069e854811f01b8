/*
 * Shows a list in a window with one row for each item, and turns keys into a clamped index that
 * each redraw highlights and scrolls into view.
 */
#include "common/windows/pick_list.h"

#include <algorithm>

#include "common/text.h"

namespace zarpo {

PickList PickListOpen(WindowKit& kit, std::vector<std::string> items, const PickListLook& look) {
  PickList list{std::move(items), 0, look.item_slot, look.highlight_slot};
  int width = Length(look.title);
  for (const std::string& item : list.items) width = std::max(width, Length(item));
  // An empty list still gets one row.
  const int rows = std::max<int>(std::ssize(list.items), 1);
  list.window = BarWindowOpen(kit, {look.at.row, look.at.column, rows, width}, look.item_slot);
  WindowViewport(list.window, look.visible_rows);
  WindowBorder(list.window, look.border_slot);
  WindowTitle(list.window, look.title, look.title_slot);
  PickListDraw(list);
  return list;
}

void PickListDraw(PickList& list) {
  for (int item = 0; item < std::ssize(list.items); ++item) {
    // Filled to the full width so that a shorter new text leaves nothing of the old one, and the
    // highlight spans the row.
    WindowWrite(list.window, {item, 0}, FitLeft(list.items[item], list.window->view.columns),
                item == list.current ? list.highlight_slot : list.item_slot);
  }
  WindowScrollTo(list.window, list.current);
}

void PickListKey(PickList& list, Key key) {
  list.current = ItemAfterKey(key, list.current, std::ssize(list.items), list.window->view.rows);
  PickListDraw(list);
}

int ItemAfterKey(Key key, int item, int count, int page) {
  const struct {
    Key key;
    int distance;
  } moves[] = {{kKeyUp, -1},     {kKeyDown, 1},      {kKeyPgUp, -page},
               {kKeyPgDn, page}, {kKeyHome, -count}, {kKeyEnd, count}};
  for (const auto& move : moves) {
    // Item 3 of 10 with a page of 5 goes to 8 on PgDn, then to 9, not 13. The max keeps the range
    // valid for an empty list.
    if (move.key == key) return std::clamp(item + move.distance, 0, std::max(count - 1, 0));
  }
  return item;
}

}  // namespace zarpo
