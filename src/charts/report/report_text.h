// The text of the tabular report, for the screen and for paper. Lines come without their line end,
// and with the one blank of the left margin, where the screen has its frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/data/chart_data.h"
#include "charts/data/graph_setup.h"
#include "charts/data/settings.h"
#include "platform/clock.h"

namespace zarpo::charts {

constexpr char kReportMargin = ' ';

struct ReportSource {
  const Settings& settings;
  const ChartData& data;
  const GraphSetup& setup;
  Date today;
};

struct ReportLine {
  std::string text;
  // When there is one, the text is never empty, has no margin, and is for the printer to place.
  std::optional<HeadingStyle> heading;
  bool operator==(const ReportLine&) const = default;
};

enum class Medium { kScreen, kPaper };

// A note file with its markup carried out. The screen gets five lines at most, and no headings.
std::vector<ReportLine> NoteLines(const ReportSource& source, std::string_view note, Medium medium);

// The company line, the two titles and the head note. On paper the cover note goes before it.
std::vector<ReportLine> ReportHeader(const ReportSource& source, Medium medium);

// Four lines.
std::vector<std::string> ReportColumnHeadings(const ReportSource& source);

std::string ReportRow(const ReportSource& source, const Row& row);

// What follows the table or the graph on paper, up to the form feed.
std::vector<ReportLine> ReportEnd(const ReportSource& source);

// The line with the text added, so that the text's middle stands at column 40.
std::string CentreOnReport(std::string line, std::string_view text);

}  // namespace zarpo::charts
