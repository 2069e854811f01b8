/*
 * Runs a two-level menu as one loop over menu.current and a flag that lets pull-downs open. Each
 * pass redraws the bar, then gets a key straight from the keyboard or through the current item's
 * pull-down, which deals with its own keys and hands the others back. Items are added before a
 * run, because the bar's height comes from the row of the last item.
 */
#include "common/windows/bar_menu.h"

#include <algorithm>
#include <utility>

#include "common/text.h"
#include "common/windows/pick_list.h"

namespace zarpo {
namespace {

constexpr int kGap = 1, kDescriptionRow = kScreenRows - 1;

using Items = std::vector<MenuItem>;

// The mark stands where the hot key is shown, so this is also the hot key's column.
int MarkOffset(const MenuItem& item) { return Length(UpTo(item.entry.text, '^')); }

// Without a mark, MarkOffset is the text's length, where erase is still allowed and removes
// nothing. "E^xit" becomes "Exit".
std::string Label(const MenuItem& item) {
  return std::string(item.entry.text).erase(MarkOffset(item), 1);
}

std::string_view HotKey(const MenuItem& item) {
  return Trim(Slice(item.entry.text, MarkOffset(item) + 1, 1));
}

// The first match wins. An item without a key of its own can still match by its hot key, in either
// case.
std::optional<int> FindByKey(const Items& items, Key key) {
  for (int index = 0; index < std::ssize(items); ++index) {
    const std::string hot_key = UpperCase(HotKey(items[index]));
    const bool is_hot =
        !hot_key.empty() && static_cast<std::uint8_t>(hot_key[0]) == UpperCaseKey(key);
    if (is_hot || items[index].entry.key == key) return index;
  }
  return std::nullopt;
}

// Adding the size first keeps the remainder from going negative: of 4 items, -1 gives 3 and 4
// gives 0. The list must not be empty.
int Wrapped(int index, const Items& items) {
  return (index + std::ssize(items)) % std::ssize(items);
}

void DrawItem(Window& window, Position at, const MenuItem& item, int width, bool highlighted,
              const BarMenuColours& colours) {
  WindowWrite(window, at, FitLeft(Label(item), width),
              highlighted ? colours.highlight : colours.plain);
  if (highlighted) return;
  WindowWrite(window, {at.row, at.column + MarkOffset(item)}, HotKey(item), colours.hot_key);
}

void DrawBar(BarMenu& menu) {
  for (int index = 0; index < std::ssize(menu.bar); ++index) {
    const MenuItem& item = menu.bar[index];
    DrawItem(menu.window, item.at, item, Length(Label(item)), index == menu.current, menu.colours);
  }
}

// The inside starts two rows below the item, to leave one for the border. It moves left when the
// widest label, border and shadow would pass the screen's edge: with 80 columns and a width of 20,
// it starts at 58 at most.
Window OpenPullDown(const BarMenu& menu) {
  constexpr int kBorderAndShadow = 2;
  const MenuItem& parent = menu.bar[menu.current];
  int width = 1;
  for (const MenuItem& item : parent.pull_down) width = std::max(width, Length(Label(item)));
  const int row = parent.at.row + 2;
  const int column = std::min(parent.at.column + 1, kScreenColumns - kBorderAndShadow - width);
  const int rows = std::ssize(parent.pull_down);
  Window window = BarWindowOpen(menu.kit, {row, column, rows, width}, menu.colours.plain);
  // Keeps rows free for the border and the shadow, so that a long pull-down stays above the
  // description line.
  WindowViewport(window, kDescriptionRow - kBorderAndShadow - row);
  WindowBorder(window, menu.colours.plain);
  WindowShadow(window, menu.colours.shadow);
  return window;
}

Key ReadKeyDescribing(const BarMenu& menu, const MenuItem& item) {
  Window line =
      BarWindowOpen(menu.kit, {kDescriptionRow, 0, 1, kScreenColumns}, menu.colours.plain);
  WindowWrite(line, {0, 0}, item.entry.description);
  return KeyboardRead(menu.kit);
}

// Either an item was chosen, or a key was pressed that is the bar's to handle.
struct PullDownEnd {
  const MenuItem* chosen = nullptr;
  Key key = 0;
};

PullDownEnd RunPullDown(const BarMenu& menu) {
  const Items& items = menu.bar[menu.current].pull_down;
  Window window = OpenPullDown(menu);
  for (int current = 0;;) {
    for (int row = 0; row < std::ssize(items); ++row) {
      DrawItem(window, {row, 0}, items[row], window->view.columns, row == current, menu.colours);
    }
    WindowScrollTo(window, current);
    const Key key = ReadKeyDescribing(menu, items[current]);
    if (key == kKeyEnter) return {&items[current]};
    // The pull-down's own hot keys come before the bar's, so a letter used in both chooses here.
    if (const std::optional<int> hot = FindByKey(items, key)) return {&items[*hot]};
    if (key == kKeyEsc || key == kKeyLeft || key == kKeyRight || FindByKey(menu.bar, key)) {
      return {.key = key};
    }
    // Up and Down are taken out first because ItemAfterKey stops at the ends.
    current = key == kKeyUp || key == kKeyDown
                  ? Wrapped(current + (key == kKeyUp ? -1 : 1), items)
                  : ItemAfterKey(key, current, std::ssize(items), window->view.rows);
  }
}

int BarItemAfterKey(const BarMenu& menu, Key key) {
  if (key == kKeyLeft) return Wrapped(menu.current - 1, menu.bar);
  if (key == kKeyRight) return Wrapped(menu.current + 1, menu.bar);
  if (key == kKeyHome) return 0;
  if (key == kKeyEnd) return std::ssize(menu.bar) - 1;
  return FindByKey(menu.bar, key).value_or(menu.current);
}

// After a label of 4 letters at column 1, the next item goes to column 6, or to a new row if its
// label would pass the right edge.
Position PlaceOnBar(const Items& bar, const MenuItem& item) {
  if (bar.empty()) return {0, kGap};
  const MenuItem& last = bar.back();
  const int column = last.at.column + Length(Label(last)) + kGap;
  if (column + Length(Label(item)) > kScreenColumns) return {last.at.row + 1, kGap};
  return {last.at.row, column};
}

}  // namespace

int BarMenuAddItem(BarMenu& menu, MenuEntry entry, std::optional<int> parent) {
  MenuItem item{std::move(entry)};
  if (!parent) item.at = PlaceOnBar(menu.bar, item);
  Items& items = parent ? menu.bar[*parent].pull_down : menu.bar;
  items.push_back(std::move(item));
  return std::ssize(items) - 1;
}

std::optional<int> BarMenuRun(BarMenu& menu) {
  menu.window = BarWindowOpen(menu.kit, {0, 0, menu.bar.back().at.row + 1, kScreenColumns},
                              menu.colours.plain);
  // It stays set while the highlight passes over an item that has no pull-down.
  bool pulling_down = false;
  for (;;) {
    DrawBar(menu);
    const MenuItem& item = menu.bar[menu.current];
    const PullDownEnd end = pulling_down && !item.pull_down.empty()
                                ? RunPullDown(menu)
                                : PullDownEnd{.key = ReadKeyDescribing(menu, item)};
    if (end.chosen != nullptr) return end.chosen->entry.value;
    // Esc first clears the flag, and leaves the menu only if it was clear already.
    if (end.key == kKeyEsc && !std::exchange(pulling_down, false)) return std::nullopt;

    menu.current = BarItemAfterKey(menu, end.key);
    const MenuItem& reached = menu.bar[menu.current];
    const bool picked = end.key == kKeyEnter || FindByKey(menu.bar, end.key);
    // Enter in a pull-down has returned above, so here it can only come from the bar. The redraw
    // shows the highlight on an item reached by its hot key.
    if (picked && reached.pull_down.empty()) {
      DrawBar(menu);
      return reached.entry.value;
    }
    // Once set, it lasts through Left and Right, so the neighbour's pull-down opens in the next
    // pass.
    pulling_down = pulling_down || picked || end.key == kKeyDown;
  }
}

}  // namespace zarpo
