/*
 * Turns the year items of a definition into the list of rows to show. RowRangeOf reads and limits
 * the range, ThinnedForCharacters may lengthen its step, and RowList writes the years out.
 */
#include "charts/data/row_list.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace zarpo::charts {
namespace {

constexpr int kMostCharacterBars = 60;

int StepForRows(int rows) { return rows <= 20 ? 1 : rows <= 30 ? 2 : rows <= 40 ? 3 : 5; }

}  // namespace

// With issue age 40 and offset 1, "A65" gives 65 + 1 - 40 = year 26.
int ParseRowSpec(std::string_view text, int issue_age, int age_offset) {
  const bool is_age = text.starts_with('A');
  if (is_age || text.starts_with('Y')) text.remove_prefix(1);
  return RoundToInt(LeadingNumber(text) + (is_age ? age_offset - issue_age : 0));
}

RowRange RowRangeOf(const GraphDefinition& definition, const Illustration& illustration,
                    int age_offset) {
  const auto year = [&](int number) {
    return ParseRowSpec(definition.Text(number), illustration.issue_age, age_offset);
  };
  RowRange range{std::max(year(item::kFirstRow), 1), year(item::kLastRow),
                 definition.Integer(item::kRowStep)};
  const int final_year = YearsToMaturity(illustration);
  if (range.last < 1 || range.last > final_year) range.last = final_year;
  if (range.step == 0) range.step = 1;
  // Past the illustration's rows, the definition's step is dropped as well: 35 rows give a step of
  // 3.
  if (range.last <= illustration.rows) return range;
  return {range.first, illustration.rows, StepForRows(illustration.rows)};
}

RowRange ThinnedForCharacters(RowRange range, int series_count) {
  const double bars = static_cast<double>(range.last - range.first) * series_count;
  if (RoundToInt(bars / range.step) > kMostCharacterBars) {
    // Adding 0.99 before the floor rounds up: years 1 to 41 with 3 series make 120 bars, hence
    // step 2.
    range.step = RoundToInt(std::floor(bars / kMostCharacterBars + 0.99f));
  }
  return range;
}

std::vector<Row> RowList(RowRange range, int final_year) {
  const bool ascending = range.step > 0;
  const int lowest = std::max(ascending ? range.first : range.last, 1);
  const int highest = std::min(ascending ? range.last : range.first, final_year);
  std::vector<Row> rows;
  for (int year = lowest; year <= highest; ++year) {
    // Steps count from range.first, also downwards: 20 to 1 by -5 gives 20, 15, 10, 5 once
    // reversed.
    if ((year - range.first) % range.step == 0) rows.push_back({year});
  }
  if (!ascending) std::ranges::reverse(rows);
  return rows;
}

}  // namespace zarpo::charts
