/*
 * Works out what the table editor needs to know about a row: its number, title and limits, and the
 * values between two years. Rows count from 1, and a number out of range means the loan row.
 */
#include "frontend/screens/year_table.h"

#include <algorithm>

#include "common/text.h"

namespace zarpo::frontend::screens {
namespace {

constexpr int kLoanRow = 5;
constexpr double kLargestValue = 999999999, kLargestRepayment = -99999999;

constexpr std::string_view kTitles[kYearTables] = {" Premium Table ", " Additional Premium ",
                                                   " Surrender Table ", " Net Annual Outlay ",
                                                   " Loan Table "};

}  // namespace

int TableRow(int table_editor_row) {
  return table_editor_row >= 1 && table_editor_row <= kYearTables ? table_editor_row : kLoanRow;
}

std::string TableTitle(std::string_view prompt_text, int row) {
  constexpr int kMostIndent = 29, kNameWidth = 28, kTitleWidth = 31;
  const int indent = std::min(Length(prompt_text) - Length(TrimLeft(prompt_text)), kMostIndent);
  const std::string_view name = TrimRight(Slice(prompt_text, indent, kNameWidth), " :");
  if (name.empty()) return std::string(kTitles[row - 1]);
  std::string title = ' ' + std::string(name);
  // With its leading blank, a name of up to 23 characters has room for " Table ", one of 24 or 25
  // for " Tbl ", and a longer one stands alone.
  for (const std::string_view ending : {" Table ", " Tbl "}) {
    if (Length(title) + Length(ending) <= kTitleWidth) return title.append(ending);
  }
  return title;
}

bool IsWithinTableLimits(double value, int row) {
  return value >= (row == kLoanRow ? kLargestRepayment : 0) && value <= kLargestValue;
}

void interpolate_cells(YearRow& values, int year, int last_year) {
  int end = year + 1;
  while (end <= last_year && values[end] == 0) ++end;
  if (end > last_year || end == year + 1) return;
  // For 100, 0, 0, 400 the end is three years on and the step is 100, which gives 200, 300, 400.
  // Neighbours without zeroes between them have returned above.
  const double step = (values[end] - values[year]) / (end - year);
  for (int next = year + 1; next <= end; ++next) values[next] = values[next - 1] + step;
}

}  // namespace zarpo::frontend::screens
