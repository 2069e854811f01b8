// The report columns that the input screens selected, with their calculated values.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/shared_block.h"

namespace zarpo::proposal {

struct ReportColumn {
  std::array<std::string, kHeadingLines> headings;
  bool beginning_of_year = false;
  YearRow values{};  // By policy year; 0 in year 0 and beyond the years loaded.
};

struct ValueTable {
  int issue_age = 0;
  int last_value_year = 0;  // The last in which any column holds something other than 0.
  std::vector<ReportColumn> columns;

  int loaded_years() const { return kLastPolicyYear - issue_age; }
  int column_count() const { return static_cast<int>(columns.size()); }
};

ValueTable LoadValues(SharedBlock block);

}  // namespace zarpo::proposal
