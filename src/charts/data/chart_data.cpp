/*
 * Turns the text of a bridge file or of a comparison file into ChartData. For a bridge file the
 * first line is cut into header fields, which are then fetched by number, and the values follow
 * year by year. A comparison file is read strictly item by item, and its numbers are added to a
 * ChartData that the caller owns, so the columns concerned must be zero beforehand.
 */
#include "charts/data/chart_data.h"

#include <algorithm>

#include "common/items.h"
#include "common/numbers.h"

namespace zarpo::charts {
namespace {

enum BridgeField {
  kColumnCount = 2,
  kRowCount,
  kClient,
  kIssueAge,
  kProduct,
  kFurtherText,
  kAgent,
  kPercentMark,
  kAutomaticMark,
};

// Holding the age to 0 to 100 also holds YearsToMaturity to 0 to 100, which keeps the year loops
// inside a ValueColumn.
bool IsPossible(const Illustration& illustration) {
  return illustration.issue_age >= 0 && illustration.issue_age <= kLastYear &&
         illustration.rows >= 0;
}

float ReadValue(ItemReader& in) { return static_cast<float>(in.Number()); }

}  // namespace

std::vector<std::string> SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  bool quoted = false, in_field = false;
  for (const char character : line) {
    if (character == '"') {
      quoted = !quoted;
      // The opening quote makes the field at once, so "" gives an empty one, while a,,b gives just
      // a and b.
      if (quoted) fields.emplace_back();
      in_field = true;
    } else if (!quoted && (character == ',' || character == ' ')) {
      in_field = false;
    } else {
      if (!in_field) fields.emplace_back();
      in_field = true;
      fields.back() += character;
    }
  }
  return fields;
}

std::string_view HeaderField(const ChartData& data, int number) {
  if (number < 1 || number > std::ssize(data.header_fields)) return {};
  return data.header_fields[number - 1];
}

std::optional<ChartData> ReadBridgeFile(std::string_view text) {
  ItemReader in(text);
  ChartData data{.header_fields = SplitCsvLine(in.Line())};
  const auto field = [&](BridgeField number) { return std::string(HeaderField(data, number)); };
  const auto integer = [&](BridgeField number) { return RoundToInt(LeadingNumber(field(number))); };

  Illustration& illustration = data.illustrations[0];
  illustration = {field(kProduct), field(kFurtherText), field(kClient),
                  field(kAgent),   integer(kIssueAge),  integer(kRowCount)};
  const int columns = integer(kColumnCount);
  if (field(kIssueAge).empty() || !IsPossible(illustration)) return {};
  if (columns < 0 || columns > kLastColumn) return {};
  // With issue age 45 and 60 rows, 55 rows are kept and the rest of the text is left unread.
  illustration.rows = std::min(illustration.rows, YearsToMaturity(illustration));
  data.percent = field(kPercentMark) == "%";
  data.automatic = field(kAutomaticMark) == "YES";

  for (int year = 1; year <= illustration.rows; ++year) {
    for (int column = 1; column <= columns; ++column) data.values[column][year] = ReadValue(in);
  }
  if (!in.ok()) return {};
  return data;
}

bool ReadCompareFile(std::string_view text, int which, ChartData& data) {
  ItemReader in(text);
  // Braces evaluate their initializers from left to right, so these calls take the items in the
  // order of the file.
  Illustration illustration{in.Text(), in.Text(), in.Text(), in.Text(), in.Integer()};
  in.Skip(4);
  illustration.rows = in.Integer();
  in.Skip(1);
  if (!IsPossible(illustration)) return false;

  // The second and third numbers of a row are two parts of one column.
  constexpr int kColumnOfNumber[] = {1, 2, 2, 4, 3, 5};
  for (int year = 1; year <= std::min(illustration.rows, YearsToMaturity(illustration)); ++year) {
    for (const int column : kColumnOfNumber) {
      // Numbers 10 20 30 40 50 60 give column 1 = 10, column 2 = 20 + 30, column 4 = 40, column 3
      // = 50 and column 5 = 60. For the second illustration these are columns 7 to 11.
      data.values[which * kSecondIllustrationOffset + column][year] += ReadValue(in);
    }
  }
  illustration.rows = YearsToMaturity(illustration);
  data.illustrations[which] = illustration;
  // By now data has been changed, so after a false result its contents must not be used.
  return in.ok();
}

}  // namespace zarpo::charts
