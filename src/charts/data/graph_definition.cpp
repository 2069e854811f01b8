/*
 * Stores the numbered texts and reads them as text, letter or number. The readers all go through
 * Text, which does the range check and turns item 1 into index 0.
 */
#include "charts/data/graph_definition.h"

#include <algorithm>

#include "charts/data/item_text.h"
#include "common/numbers.h"

namespace zarpo::charts {

// Empty texts in the list overwrite too.
void GraphDefinition::Overlay(const std::vector<std::string>& items) {
  std::copy_n(items.begin(), std::min(items.size(), items_.size()), items_.begin());
}

std::string_view GraphDefinition::Text(int number) const {
  if (number < 1 || number > kItemCount) return {};
  return items_[number - 1];
}

char GraphDefinition::Letter(int number) const { return FirstLetter(Text(number)); }

float GraphDefinition::Number(int number) const {
  return static_cast<float>(LeadingNumber(Text(number)));
}

int GraphDefinition::Integer(int number) const { return RoundToInt(LeadingNumber(Text(number))); }

}  // namespace zarpo::charts
