// From the packed digits of a rate file to the rate values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/ccd_table.h"
#include "calc/outcome.h"
#include "calc/rates/rule.h"

namespace zarpo::calc {

// A byte is a pair of digits, as its number or as its number plus this.
constexpr int kDigitPairBias = 160;

// The part of a rate file that belongs to one client. The records go to rows 0, 1, 2 and so on.
struct RateSelection {
  Problem problem = Problem::kNone;  // What is wrong with the rule; then the rest does not count.
  std::uint32_t first_record = 0;
  int rows = 0;
  int halves = 1, half = 0;  // A record has two halves when there is a sex code.
};

// Also checks that the rule's fields fit its digits and, in every row, the rate values. A key
// outside the rule's range selects no rows.
RateSelection SelectRates(const RateFileRule& rule, const CcdTable& tables);

// The client's half of a row's record. Nothing when the file does not hold the whole record.
[[nodiscard]] std::optional<std::string_view> ReadRateRecord(std::string_view file, int digits,
                                                             const RateSelection& selection,
                                                             int row);

// So many digits from as many bytes as they need. Nothing when a byte is no pair of digits.
[[nodiscard]] std::optional<std::string> UnpackRateDigits(std::string_view bytes, int digits);

// Stores the fields of a selected row.
void SplitRateFields(const RateFileRule& rule, std::string_view digits, int row,
                     const CcdTable& tables);

}  // namespace zarpo::calc
