/*
 * Prints the table from start to finish: it waits for the printer, resets it, and then writes page
 * heads, rows and the report's end through one PrintJob.
 */
#include "charts/print/print_report.h"

#include "charts/print/print_job.h"
#include "platform/screen.h"

namespace zarpo::charts {
namespace {

constexpr int kRowsPerPage = 35;
constexpr Rect kWaitIndicator{.row = 0, .column = 71, .rows = 1, .columns = 9};

void StartPage(PrintJob& job) {
  PrintPageHead(job);
  for (const std::string& line : ReportColumnHeadings(job.source)) PrintLine(job, line);
}

}  // namespace

bool PrintReport(const ReportSource& source, const View& view, PrintProgress& progress) {
  if (!CheckPrinterReady(source.settings)) return false;
  FillRect(kWaitIndicator, {' ', source.settings.text_colours.top_line});
  PrintJob job{source, view, progress};
  ResetPrinter(job);
  StartPage(job);
  int rows_on_page = 0;
  for (const Row& row : source.setup.rows) {
    // Tested before the row is printed, so a break needs a row to follow it: 35 rows fit one page,
    // and the 36th opens the next and counts as its first.
    if (++rows_on_page > kRowsPerPage) {
      PrintFormFeed(job);
      StartPage(job);
      rows_on_page = 1;
    }
    PrintLine(job, ReportRow(source, row));
  }
  PrintPageEnd(job);
  return FinishJob(job);
}

}  // namespace zarpo::charts
