// KZMENU: the product menu, with the first-run questions and the way to the setup screens.
#pragma once

#include "platform/program.h"

namespace zarpo::frontend::menu {

// The arguments are the address of the ShellLink, or -M to switch to monochrome.
int RunProductMenu(const Arguments& arguments);

}  // namespace zarpo::frontend::menu
