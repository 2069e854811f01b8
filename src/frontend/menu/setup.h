// The ways into the setup screens.
#pragma once

#include "frontend/menu/printer_screen.h"
#include "frontend/menu/settings.h"
#include "frontend/menu/setup_frame.h"

namespace zarpo::frontend::menu {

struct Setup {
  WindowKit& kit;
  Settings& settings;
  PrinterList printers;
};

enum class SetupKind { kAgent, kMonitor, kPrinter };

// F10 leads to the exit box, and a refusal there back to the screen. So kQuit is confirmed.
SetupEnd RunSetupScreen(Setup& setup, SetupKind kind);

// Offers the agent screen while there is no agent, and the printer screen while no printer has ever
// been chosen.
SetupEnd AskFirstRunQuestions(Setup& setup);

}  // namespace zarpo::frontend::menu
