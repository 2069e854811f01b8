/*
 * Keeps windows as grids of characters and colour slots, and draws them when the screen is
 * refreshed. WindowShow enters a pane in kit.shown, whose order is the painting order;
 * ScreenRefresh paints the desktop, then those panes from back to front, then the current pane's
 * cursor. The kit holds bare pointers to panes that their handles own, so ~Pane must take its own
 * out again. Slots become attributes during painting, so a palette change recolours what was
 * written before.
 */
#include "common/windows/window.h"

#include <algorithm>

#include "common/text.h"

namespace zarpo {
namespace {

Cell Coloured(const WindowKit& kit, SlotCell cell) {
  return {cell.character, kit.palette[cell.slot]};
}

// The view is the inside, so a border adds one cell on each side: a view of 3 rows from row 5 is
// outlined by 5 rows from row 4.
Rect Outline(const Pane& pane) {
  const Rect& view = pane.view;
  return pane.border ? Rect{view.row - 1, view.column - 1, view.rows + 2, view.columns + 2} : view;
}

void PaintTitle(const Pane& pane, Side side, int row) {
  const Pane::Title& title = pane.titles[static_cast<int>(side)];
  const std::string_view text = Left(title.text, pane.view.columns);
  // An odd remainder goes to the right: 5 characters in 10 columns start 2 columns in.
  WriteText({row, pane.view.column + (pane.view.columns - Length(text)) / 2}, text,
            pane.kit.palette[title.slot]);
}

void Paint(const Pane& pane) {
  const Rect outline = Outline(pane);
  // Painted first, so that the pane covers all of it but a strip on the right and below.
  if (pane.shadow) {
    FillRect({outline.row + 1, outline.column + 1, outline.rows, outline.columns},
             Coloured(pane.kit, *pane.shadow));
  }
  if (pane.border) {
    DrawFrame(outline, pane.border->style, pane.kit.palette[pane.border->slot]);
    PaintTitle(pane, Side::kTop, outline.row);
    PaintTitle(pane, Side::kBottom, outline.row + outline.rows - 1);
  }
  for (int row = 0; row < pane.view.rows; ++row) {
    for (int column = 0; column < pane.view.columns; ++column) {
      WriteCell({pane.view.row + row, pane.view.column + column},
                Coloured(pane.kit, pane.rows[pane.first_row + row][column]));
    }
  }
}

void PaintCursor(const Pane* pane) {
  if (pane == nullptr || !pane->cursor) return CursorHide();
  const auto [row, column] = *pane->cursor;
  if (column < 0 || column >= pane->view.columns) return CursorHide();
  CursorMove({pane->view.row + row - pane->first_row, pane->view.column + column});
  CursorShow();
}

}  // namespace

Pane::~Pane() {
  std::erase(kit.shown, this);
  // Must follow the erase, or this pane could be chosen again.
  if (kit.current == this) kit.current = kit.shown.empty() ? nullptr : kit.shown.back();
}

void PaletteSet(WindowKit& kit, Slot slot, Attribute attribute) { kit.palette[slot] = attribute; }

void DesktopColour(WindowKit& kit, Slot slot) { kit.desktop.slot = slot; }

void DesktopFill(WindowKit& kit, char character) { kit.desktop.character = character; }

Window WindowCreate(WindowKit& kit, int rows, int columns, Slot slot) {
  const std::vector<SlotCell> blank_row(columns, {' ', slot});
  return Window(new Pane{.kit = kit,
                         .slot = slot,
                         .rows = std::vector(rows, blank_row),
                         .view = {0, 0, rows, columns}});
}

Window BarWindowOpen(WindowKit& kit, Rect inside, Slot slot) {
  Window window = WindowCreate(kit, inside.rows, inside.columns, slot);
  WindowPlace(window, {inside.row, inside.column});
  WindowShow(window);
  return window;
}

void WindowPlace(Window& window, Position at) {
  window->view.row = at.row;
  window->view.column = at.column;
}

void WindowViewport(Window& window, int rows) {
  window->view.rows = std::min<int>(rows, std::ssize(window->rows));
  window->first_row = 0;
}

void WindowScrollTo(Window& window, int row) {
  if (row < 0 || row >= std::ssize(window->rows)) return;
  // With 5 rows in view from row 0, row 7 gives a range of 3 to 7 and so a first row of 3; a row
  // already in view changes nothing. The view needs at least one row, or the range would be upside
  // down.
  window->first_row = std::clamp(window->first_row, row - window->view.rows + 1, row);
}

void WindowBorder(Window& window, Slot slot, const FrameStyle& style) {
  window->border = {style, slot};
}

void WindowBorderFit(Window& window, Slot slot) {
  Rect& view = window->view;
  view.rows = std::min(view.rows, kScreenRows - 2);
  view.columns = std::min(view.columns, kScreenColumns - 2);
  // The sizes are cut first, because the upper limits here depend on them and stay at 1 or more
  // only for a view that fits.
  view.row = std::clamp(view.row, 1, kScreenRows - 1 - view.rows);
  view.column = std::clamp(view.column, 1, kScreenColumns - 1 - view.columns);
  WindowBorder(window, slot);
}

void WindowTitle(Window& window, std::string_view text, Slot slot, Side side) {
  window->titles[static_cast<int>(side)] = {std::string(text), slot};
}

void WindowShadow(Window& window, SlotCell shadow) { window->shadow = shadow; }

void WindowShow(Window& window) {
  // Taking it out first keeps a window from being listed twice, and moves one already shown to the
  // front.
  std::erase(window->kit.shown, window.get());
  window->kit.shown.push_back(window.get());
  WindowSelect(window);
}

void WindowSelect(Window& window) { window->kit.current = window.get(); }

void WindowCursorAt(Window& window, Position at) {
  window->cursor = at;
  WindowScrollTo(window, at.row);
}

void WindowWrite(Window& window, Position at, std::string_view text, std::optional<Slot> slot) {
  if (at.row < 0 || at.row >= std::ssize(window->rows)) return;
  std::vector<SlotCell>& cells = window->rows[at.row];
  for (const char character : text) {
    if (at.column >= 0 && at.column < std::ssize(cells)) {
      cells[at.column] = {character, slot.value_or(window->slot)};
    }
    // Counts on for cut characters too, so text from column -2 shows from its third character.
    ++at.column;
  }
}

void WindowClear(Window& window, char fill) {
  for (std::vector<SlotCell>& cells : window->rows) {
    std::ranges::fill(cells, SlotCell{fill, window->slot});
  }
}

void ScreenRefresh(const WindowKit& kit) {
  FillRect(kWholeScreen, Coloured(kit, kit.desktop));
  for (const Pane* pane : kit.shown) Paint(*pane);
  PaintCursor(kit.current);
}

Key KeyboardRead(const WindowKit& kit) {
  ScreenRefresh(kit);
  return KeyboardRead();
}

int KitExit(int exit_code) {
  ClearScreen();
  CursorShow();
  return exit_code;
}

}  // namespace zarpo
