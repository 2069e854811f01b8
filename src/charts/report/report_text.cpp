/*
 * Composes the report line by line as strings, without writing to the screen or the printer
 * itself. TableLine lays out both the column headings and the rows, so the two share one width and
 * indent and stay aligned. Header and end are lists of ReportLine, in which a heading style marks
 * the lines that the printer has to place.
 */
#include "charts/report/report_text.h"

#include "common/number_picture.h"
#include "common/numbers.h"
#include "common/text.h"

namespace zarpo::charts {
namespace {

constexpr std::string_view kCompany = "QUORVELANDINE INSURANCE COMPANY";
constexpr std::string_view kAmountPicture = "###,###,###", kPercentPicture = "####,###.#%";

// Counted from 1.
constexpr int kCentreColumn = 40, kFooterColumn = 20;

constexpr int kLabelWidth = 8, kSeriesRoom = 70;

// A few series leave room for one more, so as not to stand too far apart.
int ColumnWidth(const GraphSetup& setup) {
  // Two series get 70 / 3 = 23 columns each, and five get 70 / 5 = 14. With no series the divisor
  // is 1, so nothing is divided by zero.
  const int count = static_cast<int>(setup.series.size());
  return kSeriesRoom / (count < 5 ? count + 1 : count);
}

// A line of the table: the label, and a cell for each series.
template <typename CellOf>
std::string TableLine(const GraphSetup& setup, std::string_view label, CellOf cell_of) {
  const int width = ColumnWidth(setup);
  // Centres the cells in their room: two series of 23 columns leave 24, so 12 blanks go before the
  // label.
  const int indent = RoundToInt((kSeriesRoom - width * std::ssize(setup.series)) / 2.0);
  std::string line = kReportMargin + Blanks(indent).append(label);
  for (const Series& series : setup.series) line += cell_of(series, width);
  return line;
}

// Each kind of label comes to the eight columns of kLabelWidth, the last one as three plus five. A
// change of picture must keep that sum, or the cells shift against their headings.
std::string RowLabel(const ReportSource& source, const Row& row) {
  const GraphSetup& setup = source.setup;
  if (setup.row_label_kind == 'F') return FitLeft(row.label, kLabelWidth);
  if (setup.row_label_kind == 'N') return FormatPicture("   #### ", row.year);
  // For issue age 35, year 1 shows age 36 with an offset of 0, and 35 with an offset of 1.
  const int age = row.year + setup.issue_age - source.settings.age_offset;
  return FormatPicture(" ##", row.year) + FormatPicture("   ##", age);
}

void Append(std::vector<ReportLine>& lines, const std::vector<ReportLine>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

std::vector<ReportLine> PreparedByBlock(const ReportSource& source) {
  std::vector<ReportLine> lines{
      {}, {CentreOnReport("   Prepared by:", source.data.illustrations[0].agent)}};
  for (const std::string& text : source.settings.prepared_by) {
    lines.push_back({CentreOnReport("", text)});
  }
  lines.emplace_back();
  return lines;
}

}  // namespace

std::string CentreOnReport(std::string line, std::string_view text) {
  // The blanks allow for what the line already holds. A text of 31 characters needs 40 - 15 - 1 =
  // 24 columns before it, so its 16th character falls on column 40.
  line += Blanks(kCentreColumn - Length(text) / 2 - 1 - Length(line));
  return line.append(text);
}

std::vector<ReportLine> ReportHeader(const ReportSource& source, Medium medium) {
  std::vector<ReportLine> lines{{CentreOnReport({kReportMargin}, kCompany)}};
  // Titles and title styles are paired by index. The screen gives an empty title its line all the
  // same, which keeps the rows below in place; paper leaves it out, as a heading must have text.
  for (std::size_t i = 0; i < source.setup.titles.size(); ++i) {
    const std::string& title = source.setup.titles[i];
    if (medium == Medium::kScreen) {
      lines.push_back({CentreOnReport({kReportMargin}, title)});
    } else if (!title.empty()) {
      lines.push_back({title, source.settings.title_styles[i]});
    }
  }
  Append(lines, NoteLines(source, source.setup.head_note, medium));
  return lines;
}

std::vector<std::string> ReportColumnHeadings(const ReportSource& source) {
  const GraphSetup& setup = source.setup;
  std::array<std::string, 4> labels{"", Blanks(kLabelWidth), "Year Age", "---- ---"};
  if (setup.row_label_kind == 'F' || setup.row_label_kind == 'N') {
    labels[2] = FitLeft(setup.row_label_caption, kLabelWidth);
    labels[3] = "--------";
  } else if (source.settings.age_offset == 0) {
    // Read downwards with the third label, this says "End of Year".
    labels[0] = "End     ";
    labels[1] = " of     ";
  }
  const auto legend = [](int line) {
    return [line](const Series& series, int width) {
      // Cutting the legend to one less than the width keeps a blank between neighbouring columns.
      return AlignRight(Left(series.legend[line], width - 1), width);
    };
  };
  const auto nothing = [](const Series&, int) { return ""; };
  const auto rule = [](const Series&, int width) {
    // A column of 14 gets 56 / 5 = 11 dashes, set to the right like the figures.
    return AlignRight(Repeat('-', width * 4 / 5), width);
  };
  return {TableLine(setup, labels[0], nothing), TableLine(setup, labels[1], legend(0)),
          TableLine(setup, labels[2], legend(1)), TableLine(setup, labels[3], rule)};
}

std::string ReportRow(const ReportSource& source, const Row& row) {
  return TableLine(source.setup, RowLabel(source, row), [&](const Series& series, int width) {
    const auto picture = series.format == SeriesFormat::kPercent ? kPercentPicture : kAmountPicture;
    // The picture is fitted to the column from its right end: a width of 10 drops its first
    // character, and a width of 14 puts three blanks before it.
    return FormatPicture(AlignRight(Right(picture, width), width),
                         ValueOf(source.setup, series, row));
  });
}

std::vector<ReportLine> ReportEnd(const ReportSource& source) {
  // The parentheses make this a count of empty lines: one for a PCL printer, two for others.
  std::vector<ReportLine> lines(IsPcl(PrinterOf(source.settings)) ? 1 : 2);
  for (const std::string& footer : source.setup.footer_lines) {
    if (!footer.empty()) lines.push_back({Blanks(kFooterColumn - 1) + footer});
  }
  Append(lines, NoteLines(source, source.setup.tail_note, Medium::kPaper));
  if (source.settings.prints_prepared_by) Append(lines, PreparedByBlock(source));
  lines.emplace_back();
  return lines;
}

}  // namespace zarpo::charts
