/*
 * Opens and updates the prompt and help windows that the screen groups share, and opens the titled
 * boxes that lie over them. GroupWindows carries the key of the group on view and the last help
 * from one call to the next.
 */
#include "frontend/screens/group_windows.h"

#include "common/windows/boxes.h"
#include "frontend/screens/palette.h"

namespace zarpo::frontend::screens {

GroupWindows OpenGroupWindows(WindowKit& kit, std::string_view title) {
  // The prompts take rows 1 to 15 and the help 17 to 21, so both borders meet on row 16. The
  // screen window's border comes second, so that its tees stay on that row.
  GroupWindows windows{
      .help_window = BarWindowOpen(kit, {17, 1, kHelpLines, 78}, kHelpSlot),
      .screen_window = BarWindowOpen(kit, {1, 1, kSlotsPerColumn, 78}, kScreenSlot)};
  WindowBorder(windows.help_window, kBorderSlot);
  FrameStyle joined = kDoubleFrame;
  joined.bottom_left = kLeftTee;
  joined.bottom_right = kRightTee;
  WindowBorder(windows.screen_window, kBorderSlot, joined);
  WindowTitle(windows.screen_window, title, kTitleSlot);
  WindowTitle(windows.screen_window, " Press ALT F1 FOR MAIN MENU ", kTitleSlot, Side::kBottom);
  return windows;
}

void ClearOtherGroup(GroupWindows& windows, Key key) {
  // The key is only compared here, so whoever draws a group must store it.
  if (windows.last_group_key != key) WindowClear(windows.screen_window);
}

void show_help(GroupWindows& windows, const std::vector<HelpRecord>& help, int number) {
  if (number >= 0 && number < std::ssize(help)) windows.last_help = help[number];
  WindowClear(windows.help_window);
  WriteLines(windows.help_window, {0, 1}, windows.last_help.lines);
}

Window OpenTitledWindow(WindowKit& kit, Rect inside, std::string_view title) {
  Window window = BarWindowOpen(kit, inside, kBoxSlot);
  WindowBorder(window, kBoxSlot);
  WindowTitle(window, title, kBoxSlot);
  return window;
}

}  // namespace zarpo::frontend::screens
