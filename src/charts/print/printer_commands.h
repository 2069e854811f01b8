// The printers that COLSTAT.GRA can name, and their commands outside graphics.
#pragma once

#include <string>

namespace zarpo::charts {

// Every other code is a 9-pin printer with one colour.
constexpr int kPrinterText = 1;
constexpr int kPrinter9Pin = 2, kPrinter9PinColour = 4, kPrinter9PinLetters = 11;
constexpr int kPrinter9PinUnidirectional = 21;
constexpr int kPrinter24Pin = 3, kPrinter24PinColour = 5;
constexpr int kPrinterSixBit = 7, kPrinterSixBitColour = 8;  // 24 pins, six dots to a byte.
constexpr int kPrinterLaser = 6, kPrinterInkJet = 9;
constexpr int kPrinter7Pin = 10, kPrinter7PinEscaped = 20;
constexpr int kPrinterPlotter = 15;

constexpr bool Is24Pin(int printer) {
  return printer == kPrinter24Pin || printer == kPrinter24PinColour;
}
constexpr bool IsSixBit(int printer) {
  return printer == kPrinterSixBit || printer == kPrinterSixBitColour;
}
constexpr bool IsPcl(int printer) { return printer == kPrinterLaser || printer == kPrinterInkJet; }

// The 7-pin and 9-pin printers, whose dots lie far apart.
constexpr bool IsCoarse(int printer) {
  return printer == kPrinter9Pin || printer == kPrinter9PinColour || printer > kPrinterInkJet;
}

// The reset sequence.
std::string InitPrinter(int printer, bool alternative_init);

// Selects a colour of the ribbon by the printer's own number for it.
std::string RibbonColour(int number);
std::string SixBitRibbonColour(int number);

// The number that RibbonColour needs for a heading colour, 0 to 7.
int RibbonNumber(int colour);

// Selects a heading colour, 0 to 7, for what is drawn in `drawing_colour` on the screen. It is
// empty for a printer that cannot be told.
std::string SetPrinterColor(int printer, int colour, int drawing_colour);

// Back to black.
std::string ResetPrinterColor(int printer);

// Gives the ink-jet's palette the colours of a graph on such a screen.
std::string InkJetPalette(int drawing_colour);
std::string InkJetFourColourPalette();

}  // namespace zarpo::charts
