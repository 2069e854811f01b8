// The installed settings of the graph program. They never change while it runs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "charts/data/printer_code.h"
#include "platform/screen.h"

namespace zarpo::charts {

// How a heading is set on paper.
struct HeadingStyle {
  int font = 0;
  int size = 0;  // 0 plain text, 1 medium, 2 large.
  int colour = 0;
  char alignment = 'L';  // 'C' centre, 'R' right, any other left.
  bool operator==(const HeadingStyle&) const = default;
};

// What the prompt line of a graph shows. kUnset shows the title too.
enum class PromptPos { kUnset, kTitle, kKeys, kBoth };

// COLOR.TXT. The defaults are the set that "B/W" stands for.
struct TextColours {
  bool black_and_white = false;  // Graphs on the screen go without colour too.
  Attribute top_line = MakeAttribute(7, 0);
  Attribute report = MakeAttribute(7, 0);
  Attribute title = MakeAttribute(15, 0);
  Attribute wait = MakeAttribute(30, 0);
};

// How a graph goes on paper, by the letter that asks for it. Any other letter asks for kPlain.
enum class PrintMode : char {
  kPlain = 0,       // As drawn.
  kColour = 'C',    // The ink-jet's planes, or a layer of the ribbon for each series.
  kEnhanced = 'E',  // At double height, in two halves, where the printer gains from it.
};

constexpr PrintMode PrintModeOfLetter(char letter) {
  if (letter != 'C' && letter != 'E') return PrintMode::kPlain;
  return static_cast<PrintMode>(letter);
}

// COLSTAT.GRA.
struct Devices {
  int screen_code = 1;  // As installed. The one in force is the view's.
  int printer_code = 0;
  bool alternative_init = false;
  bool compare_mode = false;
};

// GLOBAL.PFG, with the two records above. A letter that was not given is a NUL.
struct Settings {
  std::string print_device = "LPT1:";
  int copies = 1;
  char page_style_letter = 0;  // For definitions that give none.
  PrintMode print_mode = PrintMode::kPlain;
  int age_offset = 1;  // 1 labels a year with the age at its start, 0 with that at its end.

  std::array<std::string, 3> prepared_by;
  bool prints_prepared_by = false;
  std::array<HeadingStyle, 2> title_styles;

  PromptPos prompt_pos = PromptPos::kUnset;
  char row_label_kind = 0;        // For definitions that give none.
  std::string row_label_caption;  // Likewise.
  std::string corner_caption;     // At the bottom left of a 3-D graph.

  bool orders_series = true;  // By their totals.
  int frame_colour = 15;
  int background_colour = 0;  // Of the flat plot and of the left wall.
  int floor_colour = 0, right_wall_colour = 0;

  TextColours text_colours;
  Devices devices;
};

inline const PrinterModel& PrinterOf(const Settings& settings) {
  return PrinterModelOf(settings.devices.printer_code);
}

// Each gives nothing for a file that is cut short.
std::optional<Settings> DecodeSettings(std::string_view text);
std::optional<TextColours> DecodeTextColours(std::string_view text);
std::optional<Devices> DecodeDevices(std::string_view bytes);

}  // namespace zarpo::charts
