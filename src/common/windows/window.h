// Overlapping windows on a desktop.
//
// The operations change only the kit's records. The screen is painted from them when a key is
// awaited with KeyboardRead(kit), or by ScreenRefresh. So nothing flickers, and a program that ends
// without KitExit leaves its last picture for the next one to draw over.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/frame.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace zarpo {

// Everything is drawn in a colour slot, 1 to 15, and so follows a change of the palette.
using Slot = int;

struct SlotCell {
  char character = ' ';
  Slot slot = 0;
};

struct Pane;

// It must outlive its windows, and stay where it is while there are any.
struct WindowKit {
  std::array<Attribute, 16> palette{};
  SlotCell desktop;
  std::vector<const Pane*> shown;  // From the back to the front.
  const Pane* current = nullptr;   // The one whose cursor is seen.
};

enum class Side { kTop, kBottom };

// What the kit knows of a window.
struct Pane {
  struct Border {
    FrameStyle style;
    Slot slot;
  };
  struct Title {
    std::string text;
    Slot slot;
  };

  ~Pane();

  WindowKit& kit;
  Slot slot;
  std::vector<std::vector<SlotCell>> rows;
  Rect view;          // Where the inside lies on the screen. The border runs around it.
  int first_row = 0;  // Of those in view.
  std::optional<Border> border;
  std::array<Title, 2> titles;  // By side.
  std::optional<SlotCell> shadow;
  std::optional<Position> cursor;
};

// A window closes when its handle goes or is reset, and the one in front becomes current.
using Window = std::unique_ptr<Pane>;

void PaletteSet(WindowKit& kit, Slot slot, Attribute attribute);

// The colour and the character of all that lies outside the windows.
void DesktopColour(WindowKit& kit, Slot slot);
void DesktopFill(WindowKit& kit, char character);

// A blank window, not yet shown.
[[nodiscard]] Window WindowCreate(WindowKit& kit, int rows, int columns, Slot slot);

// Creates a window, places it and shows it.
[[nodiscard]] Window BarWindowOpen(WindowKit& kit, Rect inside, Slot slot);

// Puts the top left corner of the inside at a position of the screen.
void WindowPlace(Window& window, Position at);

// Shows at most so many rows at a time; the others scroll.
void WindowViewport(Window& window, int rows);

// Scrolls no further than it takes to bring a row into view.
void WindowScrollTo(Window& window, int row);

void WindowBorder(Window& window, Slot slot, const FrameStyle& style = kDoubleFrame);

// A double border, for which the window is moved or shrunk if it would leave the screen.
void WindowBorderFit(Window& window, Slot slot);

// Centred on the border.
void WindowTitle(Window& window, std::string_view text, Slot slot, Side side = Side::kTop);

// On the right and below.
void WindowShadow(Window& window, SlotCell shadow);

// Brings the window to the front and makes it current.
void WindowShow(Window& window);

// Makes it current and leaves it where it is.
void WindowSelect(Window& window);

// Gives the window a cursor, and scrolls to it.
void WindowCursorAt(Window& window, Position at);

// In the window's own colour unless a slot is given. What falls outside the window is cut off.
void WindowWrite(Window& window, Position at, std::string_view text, std::optional<Slot> slot = {});

void WindowClear(Window& window, char fill = ' ');

void ScreenRefresh(const WindowKit& kit);

// Paints the screen and waits for a key.
Key KeyboardRead(const WindowKit& kit);

// Leaves a blank text screen and hands the code back, as in `return KitExit(0);`.
[[nodiscard]] int KitExit(int exit_code);

}  // namespace zarpo
