// The setup screen for the type of monitor.
#pragma once

#include "frontend/menu/settings.h"
#include "frontend/menu/setup_frame.h"

namespace zarpo::frontend::menu {

// A change shows, and is saved, as soon as its letter is typed.
SetupEnd RunMonitorScreen(WindowKit& kit, Settings& settings);

}  // namespace zarpo::frontend::menu
