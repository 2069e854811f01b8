/*
 * Answers what a printer number stands for by looking it up in a constant table of number ranges,
 * each with a ready-made model. The rows run upward without gap or overlap from 1 to the largest
 * int, so a positive number finds exactly one row, and zero or a negative one gets a model kept
 * apart. A new printer number needs its own row and a split of the range that held it before.
 */
#include "charts/data/printer_code.h"

#include <limits>

namespace zarpo::charts {
namespace {

using enum PrinterFamily;
using enum HeadingColours;

// An octal escape ends after three digits, so each \033 is one ESC character and the letter after
// it stands by itself.
constexpr std::string_view kPclReset = "\033E", kSixBitReset = "\033\032I";

// Both ends belong to the range: the row from kPrinter9PinLetters + 1 to kPrinterPlotter - 1
// covers 12, 13 and 14.
struct PrinterCodes {
  int first, last;
  PrinterModel model;
};

// A range of a single number. The fields that a row leaves out keep the defaults of PrinterModel.
constexpr PrinterCodes One(int code, PrinterModel model) { return {code, code, model}; }

// Codes below the first are 9-pin printers as the model has it by default.
constexpr PrinterCodes kPrinters[] = {
    One(kPrinterText, {.family = kText}),
    One(kPrinter9Pin, {.coarse = true}),
    One(kPrinter24Pin, {.family = kTwentyFourPin}),
    One(kPrinter9PinColour, {.colour_ribbon = true, .four_colour_screen = true, .coarse = true}),
    One(kPrinter24PinColour, {.family = kTwentyFourPin,
                              .colour_ribbon = true,
                              .heading_colours = kRibbon,
                              .four_colour_screen = true}),
    One(kPrinterLaser, {.family = kLaser, .reset = kPclReset}),
    One(kPrinterSixBit, {.family = kSixBit, .reset = kSixBitReset}),
    One(kPrinterSixBitColour, {.family = kSixBit,
                               .reset = kSixBitReset,
                               .colour_ribbon = true,
                               .heading_colours = kSixBitRibbon,
                               .four_colour_screen = true,
                               .colour_order = "4215367"}),
    One(kPrinterInkJet, {.family = kInkJet,
                         .reset = kPclReset,
                         .heading_colours = kPalette,
                         .four_colour_screen = true,
                         // Its palette has no brown.
                         .seventh_colour = 11}),
    One(kPrinter7Pin, {.family = kSevenPin, .coarse = true}),
    One(kPrinter9PinLetters, {.lettered_colours = true,
                              .four_colour_screen = true,
                              .coarse = true,
                              .band_feed = 14,
                              .colour_order = "1234657"}),
    {kPrinter9PinLetters + 1, kPrinterPlotter - 1, {.four_colour_screen = true, .coarse = true}},
    One(kPrinterPlotter, {.four_colour_screen = true, .coarse = true, .runs_plotter = true}),
    {kPrinterPlotter + 1, kPrinter7PinEscaped - 1, {.four_colour_screen = true, .coarse = true}},
    One(kPrinter7PinEscaped, {.family = kSevenPin, .coarse = true, .escaped = true}),
    One(kPrinter9PinUnidirectional, {.coarse = true, .unidirectional = true}),
    {kPrinter9PinUnidirectional + 1, std::numeric_limits<int>::max(), {.coarse = true}},
};

// Differs from the model of kPrinter9Pin in that it isn't coarse, so two graphs that share a page
// may have 200 rows of pixels rather than 160.
constexpr PrinterModel kBelowFirst;

}  // namespace

// The reference is to a constant of this file and stays valid as long as the program runs.
const PrinterModel& PrinterModelOf(int code) {
  for (const PrinterCodes& codes : kPrinters) {
    if (code >= codes.first && code <= codes.last) return codes.model;
  }
  return kBelowFirst;
}

}  // namespace zarpo::charts
