// The rules that decide, from the client's data, which paragraphs a proposal holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/shared_block.h"
#include "proposal/text/report_template.h"

namespace zarpo::proposal {

// The first two compare texts, the others numbers. Any other number in a file never holds.
enum class Comparison { kEqual = 1, kDifferent, kLess, kGreater, kAtLeast, kAtMost };

struct Condition {
  FieldRef field;
  Comparison comparison;
  std::string text;
};

// When all conditions hold, the paragraph goes in at a line of the template. When one fails, the
// character in a column of that line is blanked, which is how a footnote loses its mark.
struct SelectionRule {
  int paragraph;  // From 1; a file that names a lower one is damaged.
  TextBlock block;
  int line, column;
  std::vector<Condition> conditions;
};

// Rules without a condition do nothing, and are left out.
[[nodiscard]] std::optional<std::vector<SelectionRule>> ReadSelectionRules(std::string_view text);

// Whether a condition holds for the text of its variable. Case and padding do not count, nor do
// the thousands separators of a number.
bool TestCondition(const Condition& condition, std::string_view field_text);

}  // namespace zarpo::proposal
