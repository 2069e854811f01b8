// The tabular report on paper.
#pragma once

#include "charts/data/print_progress.h"
#include "charts/data/view.h"
#include "charts/report/report_text.h"

namespace zarpo::charts {

void PrintReport(const ReportSource& source, const View& view, PrintProgress& progress);

}  // namespace zarpo::charts
