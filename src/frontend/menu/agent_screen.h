// The setup screen for the agent's name and address.
#pragma once

#include "frontend/menu/settings.h"
#include "frontend/menu/setup_frame.h"

namespace zarpo::frontend::menu {

// Saves the fields whatever key ends it.
SetupEnd RunAgentScreen(WindowKit& kit, Settings& settings);

}  // namespace zarpo::frontend::menu
