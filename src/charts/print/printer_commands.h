// The printers' commands outside graphics.
#pragma once

#include <string>

#include "charts/data/printer_code.h"

namespace zarpo::charts {

// The reset sequence.
std::string InitPrinter(const PrinterModel& printer, bool alternative_init);

// Selects a colour of the ribbon by the printer's own number for it.
std::string RibbonColour(int number);
std::string SixBitRibbonColour(int number);

// The number that RibbonColour needs for a heading colour, 0 to 7.
int RibbonNumber(int colour);

// Selects a heading colour, 0 to 7, for what is drawn in `drawing_colour` on the screen. It is
// empty for a printer that cannot be told.
std::string SetPrinterColor(const PrinterModel& printer, int colour, int drawing_colour);

// Back to black.
std::string ResetPrinterColor(const PrinterModel& printer);

// Gives the ink-jet's palette the colours of a graph on such a screen.
std::string InkJetPalette(int drawing_colour);
std::string InkJetFourColourPalette();

}  // namespace zarpo::charts
