// The exit codes that the shell acts on, and the log that it shares with the menu.
#pragma once

#include <string_view>

namespace zarpo {

// The product menu. A choice ends it with EXIT_PRODUCT_BASE plus the product's index.
constexpr int EXIT_QUIT = 68, EXIT_PRODUCT_BASE = 100;
constexpr int kMenuExitReadError = 253, kMenuExitNoMemory = 254, kMenuExitCannotOpen = 255;

// The input screens.
constexpr int SCREEN_EXIT_OK = 0, SCREEN_EXIT_ERROR = 1, SCREEN_EXIT_CALC = 8;
constexpr int SCREEN_EXIT_FILEKIT = 9, SCREEN_EXIT_MENU = 10, SCREEN_EXIT_ABORT = 255;

// The box program. A message ends it with kBoxExitNo.
constexpr int kBoxExitNo = 0, kBoxExitYes = 1;

// The shell and the menu each create the log afresh, and say this when they cannot.
constexpr std::string_view kShellLogFile = "KZSHELL.ERR";
constexpr std::string_view kNoShellLogText = "Can't open kzsh.err\n\a";

}  // namespace zarpo
