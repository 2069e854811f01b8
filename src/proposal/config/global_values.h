// The print options, as the agent types them and as the program understands them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarpo::proposal {

constexpr int kMaxGlobalValues = 30;

using GlobalValues = std::vector<std::string>;

// Refuses a file with fewer values than the forms edit.
[[nodiscard]] std::optional<GlobalValues> DecodeGlobalValues(std::string_view text, int at_least);
std::string EncodeGlobalValues(const GlobalValues& values);

struct PrintOptions {
  bool separators = true, dollar_signs = true;
  bool timing_line = false;  // B.O.Y or E.O.Y under each column's heading.
  std::optional<int> years;  // All of them when not given.
  bool page_numbers = true, calendar_years = true;
  std::string analysis_drive, analysis_name;
};

// A value that is not there counts as empty.
PrintOptions OptionsOf(const GlobalValues& values);

}  // namespace zarpo::proposal
