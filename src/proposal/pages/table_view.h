// The value table as the print options show it: which years, and its headings and rows as text.
#pragma once

#include <string>
#include <string_view>

#include "proposal/config/global_values.h"
#include "proposal/data/control_variables.h"
#include "proposal/data/values.h"
#include "proposal/lines.h"

namespace zarpo::proposal {

struct NumberFormats {
  std::string_view plain, thousands;
  double limit;  // From here on a value, rounded and without its sign, is shown in thousands.
};

NumberFormats BuildNumberFormats(const PrintOptions& options);

struct TableView {
  const ValueTable& table;
  int first_year;
  int last_year_shown;  // 1 to 105. The rows stop one year before it.
  int date_year;        // Added to the policy year in the year column.
  NumberFormats formats;
  bool timing_line;
};

TableView ViewOf(const ValueTable& table, const Controls& controls, const PrintOptions& options);

// Some columns side by side, counted from 0, and the blanks on both sides of their lines.
struct ColumnGroup {
  int first, count;
  int cell_width, margin, pad;
};

constexpr int kCellWidth = 10, kYearAndAgeWidth = 8;

// Four lines of headings, and one of dashes or of B.O.Y and E.O.Y.
constexpr int kColumnHeadingLines = kHeadingLines + 1;

Lines ColumnHeadingLines(const TableView& view, const ColumnGroup& group);
std::string ValueRow(const TableView& view, const ColumnGroup& group, int year);

// The headings and the rows of all columns in one group, however wide that is.
Lines TextTable(const TableView& view);

}  // namespace zarpo::proposal
