/*
 * Collects the selected report columns from the shared block into a compact table. The issue age
 * is settled first, because it decides how many policy years are loaded. A column's place in the
 * table is not its source number: if only 2 and 5 are selected, they become indexes 0 and 1.
 */
#include "proposal/data/values.h"

#include <algorithm>

#include "common/text.h"

namespace zarpo::proposal {
namespace {

constexpr int kIssueAgeVariable = 1, kOldestIssueAge = 90;
constexpr int kBeginningOfYearRow = 0, kEndOfYearRow = 1;  // Of the column map.

ReportColumn LoadColumn(SharedBlock block, int source, int years) {
  ReportColumn column{.beginning_of_year = block.column_map[kBeginningOfYearRow][source] > 0};
  for (int line = 0; line < kHeadingLines; ++line) {
    const HeadingCell& cell = block.column_headings[line + 1][source];
    column.headings[line] = Trim({cell.data(), cell.size()});
  }
  // Both sides start at index 1, which leaves year 0 at its initial 0.
  std::copy_n(block.column_values[source].begin() + 1, years, column.values.begin() + 1);
  return column;
}

}  // namespace

ValueTable LoadValues(SharedBlock block) {
  const int age = block.int_vars[kIssueAgeVariable];
  ValueTable table{.issue_age = age >= 0 && age <= kOldestIssueAge ? age : 0};
  for (int source = 1; source <= kLastReportColumn; ++source) {
    if (block.column_map[kBeginningOfYearRow][source] > 0 ||
        block.column_map[kEndOfYearRow][source] > 0) {
      table.columns.push_back(LoadColumn(block, source, table.loaded_years()));
    }
  }
  // Years rise in the outer loop, so the last assignment wins and zeros in between do not end the
  // search. A table of zeros leaves 0.
  for (int year = 1; year <= table.loaded_years(); ++year) {
    for (const ReportColumn& column : table.columns) {
      if (column.values[year] != 0) table.last_value_year = year;
    }
  }
  return table;
}

}  // namespace zarpo::proposal
