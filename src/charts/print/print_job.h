// One job on the printer: the text around a table or a graph, and how the job ends.
#pragma once

#include <string_view>

#include "charts/data/print_progress.h"
#include "charts/data/view.h"
#include "charts/print/bitmap.h"
#include "charts/print/raster_job.h"
#include "charts/print/raster_output.h"
#include "charts/report/report_text.h"
#include "platform/printer.h"

namespace zarpo::charts {

struct PrintJob {
  const ReportSource& source;
  const View& view;
  PrintProgress& progress;
  const PrinterModel& printer = PrinterOf(source.settings);
  PrinterChannel channel{source.settings.print_device};
  // By Esc, or because the printer takes no more. The operations below then print nothing.
  bool stopped = false;
};

// Shows the warning while the printer is not ready. False when the agent cancels.
[[nodiscard]] bool CheckPrinterReady(const Settings& settings);

// Each look for Esc first hands the printer what there is, so a job can be stopped at its pace.
RasterOutput OutputOf(PrintJob& job);

void ResetPrinter(PrintJob& job);
void PrintLine(PrintJob& job, std::string_view text);
void PrintFormFeed(PrintJob& job);

// In the graphics language of the printer.
void PrintGraphRaster(PrintJob& job, const RasterJob& raster, const Bitmap& picture);

// The cover note on a page of its own, and the header.
void PrintPageHead(PrintJob& job);

// The report's end, and the form feed unless another graph is to share the page.
void PrintPageEnd(PrintJob& job);

// Closes the channel. A job that was stopped has its page ejected first. That, or a printer that
// has failed, is reported, ends the automatic run and gives false.
bool FinishJob(PrintJob& job);

}  // namespace zarpo::charts
