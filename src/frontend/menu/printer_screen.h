// The setup screen for the printer and its print mode.
#pragma once

#include "frontend/menu/menu_files.h"
#include "frontend/menu/settings.h"
#include "frontend/menu/setup_frame.h"

namespace zarpo::frontend::menu {

// It lasts from one opening of the screen to the next, for when the file is gone or marks no line.
struct PrinterList {
  PrinterFile file;  // All of it, so that saving it loses nothing.
  int shown = 0;
};

// Only Alt-F1 saves the choice.
SetupEnd RunPrinterScreen(WindowKit& kit, Settings& settings, PrinterList& printers);

}  // namespace zarpo::frontend::menu
