/*
 * Turns the saved print options into strings and back, and reads those strings as typed options.
 * The saved form is a count followed by that many items, and both directions keep this order.
 * OptionsOf finds each option by its place in the list, counted from 1, so moving a value changes
 * its meaning.
 */
#include "proposal/config/global_values.h"

#include "common/items.h"
#include "common/numbers.h"
#include "common/shared_block.h"
#include "common/text.h"

namespace zarpo::proposal {

std::optional<GlobalValues> DecodeGlobalValues(std::string_view text, int at_least) {
  ItemReader in(text);
  const int count = in.Integer();
  // Checked before the loop, so that a wrong count cannot drive a long run of reads.
  if (count < at_least || count > kMaxGlobalValues) return std::nullopt;
  GlobalValues values;
  for (int i = 0; i < count; ++i) values.push_back(in.Text());
  if (!in.ok()) return std::nullopt;
  return values;
}

std::string EncodeGlobalValues(const GlobalValues& values) {
  std::string text = PrintedValue(static_cast<double>(values.size())).append(kLineEnd);
  for (const std::string& value : values) text += Quoted(value) + ',';
  return text;
}

PrintOptions OptionsOf(const GlobalValues& values) {
  const auto item = [&](std::size_t number) {
    return number <= values.size() ? values[number - 1] : "";
  };
  const double years = LeadingNumber(item(4));
  // Switches 1, 2, 5 and 6 are on unless the text is exactly "N", and 3 is off unless it is
  // exactly "Y". A missing or odd value therefore keeps the default.
  return {
      .separators = item(1) != "N",
      .dollar_signs = item(2) != "N",
      .timing_line = item(3) == "Y",
      .years = years > 0 && years < kLastPolicyYear + 1 ? std::optional(RoundToInt(years))
                                                        : std::nullopt,
      .page_numbers = item(5) != "N",
      .calendar_years = item(6) != "N",
      .analysis_drive = item(7),
      .analysis_name = item(8),
  };
}

}  // namespace zarpo::proposal
