/*
 * Turns the value table into lines of text. ViewOf settles the years, the number formats and the
 * kind of underline, and the other functions write a group of columns from that view. Headings and
 * rows both go through TableLine, which keeps their columns under each other. The view only refers
 * to the table, so the table must outlive it.
 */
#include "proposal/pages/table_view.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/number_picture.h"

namespace zarpo::proposal {
namespace {

constexpr int kFewestYears = 15;

// By separators, then by dollar signs.
constexpr NumberFormats kFormats[2][2] = {
    {{"##########", "#########K", 1e7}, {"$$########", "$$#######K", 1e7}},
    {{"##,###,###", "#,###,###K", 1e7}, {" $$###,###", "$$###,###K", 1e6}},
};

// Puts margin, lead, cells and pad together. Cells are not padded here, so cell_text must give the
// group's full cell width. The group must lie within the table's columns, as subspan does not
// check it.
template <typename CellText>
std::string TableLine(const TableView& view, const ColumnGroup& group, std::string_view lead,
                      CellText cell_text) {
  std::string line = Blanks(group.margin) + FitLeft(lead, kYearAndAgeWidth);
  for (const ReportColumn& column :
       std::span(view.table.columns).subspan(group.first, group.count)) {
    line += cell_text(column);
  }
  return line + Blanks(group.pad);
}

// The number as it will be printed decides: rounded, and of either sign. Each plain format has room
// for a minus sign before any number below its limit.
std::string ValueText(const NumberFormats& formats, double value) {
  // Rounding comes first because the picture has no room for the limit itself: with a limit of
  // 1e7, 9,999,999.6 rounds up to it and is shown in thousands.
  return std::round(std::abs(value)) < formats.limit
             ? FormatPicture(formats.plain, value)
             : FormatPicture(formats.thousands, value / 1000);
}

}  // namespace

NumberFormats BuildNumberFormats(const PrintOptions& options) {
  // The flags serve as indexes, false for 0 and true for 1.
  return kFormats[options.separators][options.dollar_signs];
}

TableView ViewOf(const ValueTable& table, const Controls& controls, const PrintOptions& options) {
  // A request for 10 years is raised to 15. From starting year 5 the rows then stop before year
  // 20, or sooner where the loaded years or the values end.
  const int years = std::max(options.years.value_or(table.loaded_years()), kFewestYears);
  return {
      .table = table,
      .first_year = controls.starting_year,
      .last_year_shown = std::min(
          {years + controls.starting_year, table.loaded_years(), table.last_value_year + 1}),
      .date_year = options.calendar_years ? controls.date_year : 0,
      .formats = BuildNumberFormats(options),
      .timing_line = options.timing_line,
  };
}

Lines ColumnHeadingLines(const TableView& view, const ColumnGroup& group) {
  const auto cell = [&](std::string_view text) {
    // Too long a heading loses its end, and a short one moves to the right, over the last digits.
    return AlignRight(Left(text, group.cell_width), group.cell_width);
  };
  Lines lines;
  for (int i = 0; i < kHeadingLines; ++i) {
    lines.push_back(
        TableLine(view, group, i + 1 == kHeadingLines ? "Year Age" : "",
                  [&](const ReportColumn& column) { return cell(column.headings[i]); }));
  }
  const auto underline = [&](const ReportColumn& column) {
    // One dash less than a cell, which leaves a gap between neighbouring columns.
    if (!view.timing_line) return cell(Repeat('-', kCellWidth - 1));
    return cell(column.beginning_of_year ? "B.O.Y" : "E.O.Y");
  };
  lines.push_back(TableLine(view, group, view.timing_line ? "" : "---- ---", underline));
  return lines;
}

std::string ValueRow(const TableView& view, const ColumnGroup& group, int year) {
  // Without calendar years date_year is 0 and the policy year itself is shown: issue age 35 and
  // year 20 give "  20  55", just the eight characters of the lead.
  const std::string lead = Format("%4d %3d", view.date_year + year, view.table.issue_age + year);
  return TableLine(view, group, lead, [&](const ReportColumn& column) {
    // The formats are kCellWidth wide, so a wider cell gets its extra blanks on the left. The cell
    // width must not be less than kCellWidth.
    return Blanks(group.cell_width - kCellWidth) + ValueText(view.formats, column.values[year]);
  });
}

Lines TextTable(const TableView& view) {
  const ColumnGroup all{0, view.table.column_count(), kCellWidth, /*margin=*/1, /*pad=*/1};
  Lines lines = ColumnHeadingLines(view, all);
  // Stops before last_year_shown, which may itself lie one past the last loaded year.
  for (int year = view.first_year; year < view.last_year_shown; ++year) {
    lines.push_back(ValueRow(view, all, year));
  }
  return lines;
}

}  // namespace zarpo::proposal
