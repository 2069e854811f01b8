// The values of the illustration, as they were loaded.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarpo::charts {

// Illustrations end at age 100, so no policy year lies beyond this one.
constexpr int kLastYear = 100;
constexpr int kLastColumn = 19;

// By policy year. Year 0 is always 0.
using ValueColumn = std::array<float, kLastYear + 1>;

// By column and then by year. Column 0 is all zeros.
using ChartValueTable = std::array<ValueColumn, kLastColumn + 1>;

struct Illustration {
  std::string product, further_text, client, agent;
  int issue_age = 0;  // 0 to 100.
  int rows = 0;       // At most YearsToMaturity.
};

inline int YearsToMaturity(const Illustration& illustration) {
  return kLastYear - illustration.issue_age;
}

// How far the columns of the second illustration lie from those of the first.
constexpr int kSecondIllustrationOffset = 6;

struct ChartData {
  ChartValueTable values{};
  std::array<Illustration, 2> illustrations;  // The second is filled only for a comparison.
  std::vector<std::string> header_fields;     // Of the bridge file; field 1 comes first.
  bool percent = false;                       // The values are percentages.
  bool automatic = false;                     // Every definition is to follow in turn.
};

// Counted from 1; empty when there is no such field.
std::string_view HeaderField(const ChartData& data, int number);

// Splits at commas and blanks outside double quotes. Only quotes can make an empty field.
std::vector<std::string> SplitCsvLine(std::string_view line);

// Nothing when the file is cut short, or its issue age or one of its counts is impossible.
std::optional<ChartData> ReadBridgeFile(std::string_view text);

// Adds illustration 0 or 1 of a comparison. It fails for the same reasons.
[[nodiscard]] bool ReadCompareFile(std::string_view text, int which, ChartData& data);

}  // namespace zarpo::charts
