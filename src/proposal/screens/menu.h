// The PRINT/DISPLAY MENU and its submenus.
#pragma once

#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "proposal/config/colours.h"
#include "proposal/config/screen_texts.h"
#include "proposal/kzprint.h"

namespace zarpo::proposal {

struct MenuChoice {
  PrintAction action = PrintAction::kNone;
  std::string title;  // The text of the item chosen.
  ExitKey exit_key;
};

// Esc chooses kLeave in the first menu, and nothing in a submenu. The boxes stay on the screen.
MenuChoice PrintMenu(const std::vector<Menu>& menus, const PrintColours& colours);

}  // namespace zarpo::proposal
