// The proposal printer's own installed files.
#pragma once

#include <string>
#include <vector>

namespace zarpo::sample {

// Text-mode colour numbers: 0 to 15 for a foreground, 0 to 7 for a background.
struct ColourSource {
  int screen_foreground, screen_background, emphasis, frame;
  int menu_foreground, menu_background, highlight_foreground, highlight_background;
};

// SYSCTL\KZSYS.CFG.
std::string ColourFile(const ColourSource& colours);

// Where a print option is edited. Rows and columns count from 1.
struct FieldSlotSource {
  int row, column, width;
};

// FIELDS.JXR or FIELDS.DIN, with a slot for each value of the GLOBAL file.
std::string FieldsFile(const std::vector<FieldSlotSource>& slots);

}  // namespace zarpo::sample
