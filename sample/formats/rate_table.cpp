/*
 * Builds two things from one RateTable: the rule for reading a rate file, and the file itself.
 * RuleOf and RateFile rely on the same fields, widths and keys, so both must be given the same
 * table or rule and file no longer agree. RateFile asks the caller's function for values row by
 * row, and Digits and Pack turn them into records.
 */
#include "sample/formats/rate_table.h"

#include <algorithm>
#include <cmath>

#include "calc/rates/records.h"
#include "common/text.h"
#include "sample/formats/mistake.h"

namespace zarpo::sample {
namespace {

// No client variable has index 0, so this cell always holds the code for "one half".
constexpr WordVar kNoSex = CharVar(0);

// A triangular table loses one record with each key: with 80 records at lowest key 20, key 25 has
// 80 - (25 - 20) = 75.
int RecordsOfKey(const RateTable& table, int key) {
  if (table.layout == RateLayout::kRectangular) return table.records_per_key;
  if (table.layout == RateLayout::kTriangular) {
    return table.records_per_key - (key - table.lowest_key);
  }
  return 1;
}

std::string Digits(const RateTable& table, const std::vector<double>& values) {
  if (values.size() != table.fields.size()) Mistake(table.file + " needs a value for each field");
  std::string digits;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto& [target, width, decimals] = table.fields[i];
    // With width 7 and decimals 4, 0.1234 becomes 1234 and then 0001234. A minus sign can fit
    // within the width, so it takes the digit test below to catch it.
    const std::string field =
        Format("%0*.0f", width, std::round(values[i] * std::pow(10, decimals)));
    if (Length(field) != width || !std::ranges::all_of(field, IsDigit)) {
      Mistake(Format("%s has no room for %g", table.file.c_str(), values[i]));
    }
    digits += field;
  }
  return digits;
}

std::string Pack(std::string digits) {
  // An odd count gets a closing zero, so 12345 goes out as the pairs 12, 34 and 50.
  if (digits.size() % 2 != 0) digits += '0';
  std::string bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    const int pair = std::stoi(digits.substr(i, 2));
    // The bias keeps control codes, and so stray line ends, out of the records.
    bytes += static_cast<char>(pair < ' ' ? pair + calc::kDigitPairBias : pair);
  }
  return bytes;
}

}  // namespace

calc::RateCondition When(WordVar variable, calc::Comparison comparison, int reference) {
  return {.variable = variable.operand,
          .comparison = comparison,
          .word = static_cast<std::int16_t>(reference),
          .character = static_cast<char>(reference)};
}

calc::RateCondition When(AmountVar variable, calc::Comparison comparison, double reference) {
  return {.variable = variable.operand, .comparison = comparison, .amount = reference};
}

calc::RateFileRule RuleOf(const RateTable& table) {
  calc::RateFileRule rule{.file = table.file,
                          .layout = table.layout,
                          .lowest_key = static_cast<std::int16_t>(table.lowest_key),
                          .highest_key = static_cast<std::int16_t>(table.highest_key),
                          .records_per_key = static_cast<std::uint16_t>(table.records_per_key),
                          .sex_code = table.sex.value_or(kNoSex).operand,
                          .key = table.key.operand};
  // Must come before the copies below, which write into arrays of fixed size without a check.
  if (table.when.size() > rule.conditions.size() || table.fields.size() > rule.fields.size()) {
    Mistake(table.file + " has too many conditions or fields");
  }
  std::ranges::copy(table.when, rule.conditions.begin());
  for (const auto& [target, width, decimals] : table.fields) {
    // A skipped field still gets an entry and adds its width to the digits, so that the fields
    // after it keep their place.
    rule.fields[rule.field_count++] = {target ? calc::FieldUse::kTake : calc::FieldUse::kSkip,
                                       target.value_or(RateValue(0)).operand.index,
                                       static_cast<std::uint16_t>(width),
                                       static_cast<std::uint16_t>(decimals)};
    rule.digits += width;
  }
  return rule;
}

std::string RateFile(const RateTable& table, const Rates& rates) {
  std::string bytes;
  for (int key = table.lowest_key; key <= table.highest_key; ++key) {
    for (int row = 0; row < RecordsOfKey(table, key); ++row) {
      // Men's and women's rates are packed apart, so with an odd number of digits each half
      // carries its own padding zero.
      bytes += Pack(Digits(table, rates({key, row, false})));
      if (table.sex) bytes += Pack(Digits(table, rates({key, row, true})));
      bytes += kLineEnd;
    }
  }
  return bytes;
}

}  // namespace zarpo::sample
