// The printers that COLSTAT.GRA names by number, and what the graph program has to know of each.
// The table in printer_code.cpp holds the model of every number: ask the model rather than compare
// numbers.
#pragma once

#include <string_view>

namespace zarpo::charts {

// The numbers that have a printer of their own.
constexpr int kPrinterText = 1;
constexpr int kPrinter9Pin = 2, kPrinter9PinColour = 4, kPrinter9PinLetters = 11;
constexpr int kPrinter9PinUnidirectional = 21;
constexpr int kPrinter24Pin = 3, kPrinter24PinColour = 5;
constexpr int kPrinterSixBit = 7, kPrinterSixBitColour = 8;  // 24 pins, six dots to a byte.
constexpr int kPrinterLaser = 6, kPrinterInkJet = 9;
constexpr int kPrinter7Pin = 10, kPrinter7PinEscaped = 20;
constexpr int kPrinterPlotter = 15;

// The command language in which a printer takes a graph.
enum class PrinterFamily {
  kText,           // None: it gets the characters of the screen.
  kNinePin,        // ESC "L" and a byte for each column of eight rows.
  kTwentyFourPin,  // ESC "*!" and three bytes for each column of 24 dots.
  kSixBit,         // ESC ";" and four bytes of six dots for each column of 24.
  kSevenPin,       // A byte for each column of seven rows.
  kLaser,          // PCL rows of one plane.
  kInkJet,         // PCL rows of four planes, with a palette.
};

// How the colour of a heading is chosen before it, and black again after it.
enum class HeadingColours {
  kNone,
  kRibbon,        // ESC "r" and the ribbon's number.
  kSixBitRibbon,  // ESC "~C020" and the ribbon's digit.
  kPalette,       // A palette entry of the ink-jet.
};

// Unless a row of the table says otherwise, a printer is a 9-pin one with a black ribbon.
struct PrinterModel {
  PrinterFamily family = PrinterFamily::kNinePin;
  std::string_view reset = "\033@";
  // A graph in colour comes as a layer of the ribbon for each series.
  bool colour_ribbon = false;
  HeadingColours heading_colours = HeadingColours::kNone;
  // The colours of the four-colour screen are struck by ESC "c", "m" and "b".
  bool lettered_colours = false;
  // A graph of the four-colour screen is printed from that screen. For other printers it is drawn
  // on the CGA screen instead.
  bool four_colour_screen = false;
  // Its dots lie far apart: two graphs to a page are lower, and headings beside a graph of the wide
  // screen move right.
  bool coarse = false;
  // The paper feed after each band of a 9-pin graph, as ESC "3" takes it.
  int band_feed = 24;
  // ESC "u" first, and each band behind a margin of blank columns.
  bool unidirectional = false;
  // Its 7-pin graphics begin and end with ESC "A" rather than character 29.
  bool escaped = false;
  // Hands the series to the outside PLOTTER program before the page is printed.
  bool runs_plotter = false;
  // The ribbon colour of each of the seven palette entries, as digits.
  std::string_view colour_order = "2146537";
  // The screen colour of the seventh series.
  int seventh_colour = 6;
};

const PrinterModel& PrinterModelOf(int code);

constexpr bool IsPcl(const PrinterModel& printer) {
  return printer.family == PrinterFamily::kLaser || printer.family == PrinterFamily::kInkJet;
}

// How many rows of pixels a graph may have when two are to fit a page.
constexpr int SharedPageHeight(const PrinterModel& printer) { return printer.coarse ? 160 : 200; }

// The same, for code that keeps only the number.
inline bool IsPcl(int code) { return IsPcl(PrinterModelOf(code)); }
inline bool IsSixBit(int code) { return PrinterModelOf(code).family == PrinterFamily::kSixBit; }
inline bool HasColourRibbon(int code) { return PrinterModelOf(code).colour_ribbon; }
inline int SharedPageHeight(int code) { return SharedPageHeight(PrinterModelOf(code)); }

}  // namespace zarpo::charts
