// A bordered list with one item highlighted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/windows/window.h"

namespace zarpo {

struct PickListLook {
  Position at;  // Of the first item in view.
  int visible_rows = 0;
  std::string_view title;
  Slot item_slot = 0, highlight_slot = 0, border_slot = 0, title_slot = 0;
};

// Whoever changes the items' texts, the current item or a slot calls PickListDraw afterwards.
struct PickList {
  std::vector<std::string> items;
  int current = 0;  // From 0. It is 0 in an empty list too.
  Slot item_slot = 0, highlight_slot = 0;
  Window window;  // Item n is its row n.
};

// The window is as wide as the longest item or the title, and no higher than the items need.
[[nodiscard]] PickList PickListOpen(WindowKit& kit, std::vector<std::string> items,
                                    const PickListLook& look);

void PickListDraw(PickList& list);

// Up, Down, Home, End, PgUp and PgDn move the highlight, which stops at the ends. Other keys do
// nothing.
void PickListKey(PickList& list, Key key);

// Where such a key leads from one of so many items, with a page of them in view.
int ItemAfterKey(Key key, int item, int count, int page);

}  // namespace zarpo
