/*
 * Reads the rules that select paragraphs and tests their conditions against field texts. Reading
 * checks the structure and keeps comparison numbers as they come; testing brings both texts to one
 * form first, then compares them as texts or as amounts. One damaged rule that has conditions
 * rejects the whole file.
 */
#include "proposal/text/selection_rules.h"

#include <algorithm>

#include "common/items.h"
#include "common/numbers.h"
#include "proposal/data/fields.h"

namespace zarpo::proposal {
namespace {

constexpr int kMaxRules = 50, kMaxConditions = 5, kCompareTextWidth = 10;

std::optional<std::vector<Condition>> ReadConditions(ItemReader& in, int count) {
  if (count < 0 || count > kMaxConditions) return std::nullopt;
  std::vector<Condition> conditions;
  for (int i = 0; i < count; ++i) {
    in.Skip(1);  // The label.
    const std::optional<FieldRef> field = ReadFieldRef(in);
    if (!field) return std::nullopt;
    // A number without a name in Comparison survives the cast and reaches the final return of
    // TestCondition.
    conditions.push_back({*field, static_cast<Comparison>(in.Integer()),
                          std::string(Left(in.Text(), kCompareTextWidth))});
  }
  return conditions;
}

// Blanks and NULs go from both ends, and a NUL inside becomes a blank, so "ab", NUL, "c" compares
// as "AB C".
std::string Comparable(std::string_view text) {
  std::string plain = UpperCase(Trim(text, kBlanksAndNuls));
  std::ranges::replace(plain, '\0', ' ');
  return plain;
}

// "12,500" gives 12500; with the comma left in, the number could end at 12.
double Amount(std::string text) {
  std::erase(text, ',');
  return LeadingNumber(text);
}

}  // namespace

std::optional<std::vector<SelectionRule>> ReadSelectionRules(std::string_view text) {
  ItemReader in(text);
  const int count = in.Integer();
  if (count < 0 || count > kMaxRules) return std::nullopt;
  std::vector<SelectionRule> rules;
  for (int i = 0; i < count; ++i) {
    const int condition_count = in.Integer(), paragraph = in.Integer();
    const std::optional<TextBlock> block = NumberedBlock(in.Integer());
    const int line = in.Integer(), column = in.Integer();
    // Skipped before the checks below, so a rule without conditions may hold any paragraph or
    // block number. Its five numbers are already read, and the next rule follows directly.
    if (condition_count == 0) continue;
    const std::optional<std::vector<Condition>> conditions = ReadConditions(in, condition_count);
    if (paragraph < 1 || !block || !conditions) return std::nullopt;
    rules.push_back({paragraph, *block, line, column, *conditions});
  }
  if (!in.ok()) return std::nullopt;
  return rules;
}

bool TestCondition(const Condition& condition, std::string_view field_text) {
  const std::string value = Comparable(field_text), wanted = Comparable(condition.text);
  switch (condition.comparison) {
    case Comparison::kEqual:
      return value == wanted;
    case Comparison::kDifferent:
      return value != wanted;
    case Comparison::kLess:
      // Compared as numbers, 9 is less than 10, where the texts would sort the other way.
      return Amount(value) < Amount(wanted);
    case Comparison::kGreater:
      return Amount(value) > Amount(wanted);
    case Comparison::kAtLeast:
      return Amount(value) >= Amount(wanted);
    case Comparison::kAtMost:
      return Amount(value) <= Amount(wanted);
  }
  return false;
}

}  // namespace zarpo::proposal
