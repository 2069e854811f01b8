// The paragraphs that rules put into a proposal, and the slots for values within them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/shared_block.h"
#include "proposal/lines.h"

namespace zarpo::proposal {

// All three numbers count from 1.
struct VariableSlot {
  int paragraph, line, column;
  FieldRef field;
};

// The defaults are what holds for a product without the file.
struct VariableSlots {
  std::vector<VariableSlot> slots;  // Only those that have a place.
  int last_paragraph = 1;           // The highest that has data.
};

[[nodiscard]] std::optional<VariableSlots> ReadVariableSlots(std::string_view text);

// From the file of paragraph data. Nothing when the file does not hold all of the paragraph.
[[nodiscard]] std::optional<Lines> ReadParagraph(std::string_view data, int paragraph);

// Overwrites a line from a column on, without lengthening it.
void Overwrite(std::string& line, int column, std::string_view value);

// The same inside a paragraph's line, but a slot at or beyond its end lengthens it. A slot on the
// last character or just behind it takes that character's place.
void FillSlot(std::string& line, int column, std::string_view value);

}  // namespace zarpo::proposal
