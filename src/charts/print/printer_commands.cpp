/*
 * Builds printer commands as strings and leaves the sending to the caller. A heading colour is
 * turned into a ribbon number or a palette entry, depending on what the printer model offers.
 * Colours index the tables directly, so callers must keep them within 0 to 7.
 */
#include "charts/print/printer_commands.h"

#include "charts/draw/palette.h"
#include "common/text.h"

namespace zarpo::charts {
namespace {

// By heading colour.
constexpr int kRibbonNumbers[] = {0, 2, 5, 4, 6, 1, 3, 7};
// Heading colour 1, for example, becomes 4, and the command ends in C0204.
constexpr int kSixBitRibbonNumbers[] = {0, 4, 2, 1, 5, 3, 6, 7};

struct PaletteEntry {
  int red, green, blue;
  int screen_colour;
};

// Entries 1 to 7 are the heading colours too.
constexpr PaletteEntry kPalette[] = {
    {90, 88, 85, 0}, {3, 10, 46, 1}, {53, 8, 14, 4},  {89, 83, 13, 14}, {3, 26, 25, 2},
    {53, 5, 25, 12}, {20, 4, 25, 5}, {2, 22, 64, 11}, {4, 4, 6, 7},     {4, 4, 6, 15},
};
// Heading colour 0 uses this entry, since entry 0 of the palette holds the paper's own colour.
constexpr int kBlackEntry = 8;
constexpr std::string_view kPaperColour = "\033*v90A\033*v88B\033*v85C\033*v0I";

std::string AssignEntry(const PaletteEntry& entry, std::string_view index) {
  return Format("\033*v%02dA\033*v%02dB\033*v%02dC\033*v", entry.red, entry.green, entry.blue) +
         std::string(index) + 'I';
}

}  // namespace

std::string InitPrinter(const PrinterModel& printer, bool alternative_init) {
  std::string commands(printer.reset);
  if (alternative_init && IsPcl(printer)) commands += "\033&k3W";
  return commands;
}

// The number travels as a raw byte, not as a digit. The list of characters keeps the string three
// bytes long even when the number is 0.
std::string RibbonColour(int number) { return {'\033', 'r', static_cast<char>(number)}; }

std::string SixBitRibbonColour(int number) { return Format("\033~C020%d", number); }

int RibbonNumber(int colour) { return kRibbonNumbers[colour]; }

std::string SetPrinterColor(const PrinterModel& printer, int colour, int drawing_colour) {
  switch (printer.heading_colours) {
    case HeadingColours::kRibbon:
      return RibbonColour(RibbonNumber(colour));
    case HeadingColours::kSixBitRibbon:
      return SixBitRibbonColour(kSixBitRibbonNumbers[colour]);
    case HeadingColours::kPalette:
      // The index has to match the pixels of the drawing: 15 where it is drawn in white, otherwise
      // 1.
      return std::string(kPaperColour) + AssignEntry(kPalette[colour == 0 ? kBlackEntry : colour],
                                                     drawing_colour == kWhite ? "15" : "1");
    case HeadingColours::kNone:
      return "";
  }
  return "";
}

std::string ResetPrinterColor(const PrinterModel& printer) {
  switch (printer.heading_colours) {
    case HeadingColours::kRibbon:
      return "\033r0";
    case HeadingColours::kSixBitRibbon:
      return "\033b";
    case HeadingColours::kPalette:
      return "\033&v0S";
    case HeadingColours::kNone:
      return "";
  }
  return "";
}

// On a screen of two colours every entry goes to index 1, which keeps the last of them: black.
std::string InkJetPalette(int drawing_colour) {
  std::string commands(kPaperColour);
  for (const PaletteEntry& entry : kPalette) {
    commands +=
        AssignEntry(entry, drawing_colour == kWhite ? Format("%02d", entry.screen_colour) : "1");
  }
  return commands;
}

// Sets index 3 to the palette's black and index 2 to the components of its entry 2. Other indexes
// are left as they are.
std::string InkJetFourColourPalette() {
  return "\033*v4A\033*v4B\033*v6C\033*v3I\033*v53A\033*v8B\033*v14C\033*v2I";
}

}  // namespace zarpo::charts
