// The numbers by which COLSTAT.GRA names a printer.
#pragma once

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

constexpr bool HasColourRibbon(int printer) {
  return printer == kPrinter9PinColour || printer == kPrinter24PinColour ||
         printer == kPrinterSixBitColour;
}

// The 7-pin and 9-pin printers, whose dots lie far apart.
constexpr bool IsCoarse(int printer) {
  return printer == kPrinter9Pin || printer == kPrinter9PinColour || printer > kPrinterInkJet;
}

// How many rows of pixels a graph may have when two are to fit a page.
constexpr int SharedPageHeight(int printer) { return IsCoarse(printer) ? 160 : 200; }

}  // namespace zarpo::charts
