// The two windows of the screen groups: the prompts above and the help below. They open with the
// first group and stay.
#pragma once

#include <string_view>
#include <vector>

#include "common/windows/window.h"
#include "frontend/screens/control_records.h"

namespace zarpo::frontend::screens {

// Where a double frame meets the one below it.
constexpr char kLeftTee = '\xCC', kRightTee = '\xB9';

// Where a prompt stands. What it opens appears on the other side.
enum class GroupColumn { kLeft, kRight };

struct GroupWindows {
  Window help_window, screen_window;
  Key last_group_key = 0;  // Of the group that the screen window shows.
  HelpRecord last_help;
};

[[nodiscard]] GroupWindows OpenGroupWindows(WindowKit& kit, std::string_view title);

// Clears the screen window unless it shows the group of this key.
void ClearOtherGroup(GroupWindows& windows, Key key);

// A number that the file lacks shows the last help again.
void show_help(GroupWindows& windows, const std::vector<HelpRecord>& help, int number);

// A window that opens over the others, with a border and without a shadow.
[[nodiscard]] Window OpenTitledWindow(WindowKit& kit, Rect inside, std::string_view title);

// Writes lines, one under the other.
void WriteLines(Window& window, Position at, const auto& lines) {
  for (const std::string_view line : lines) WindowWrite(window, {at.row++, at.column}, line);
}

}  // namespace zarpo::frontend::screens
