// The tabular report on paper.
#pragma once

#include "charts/data/print_progress.h"
#include "charts/data/view.h"
#include "charts/report/report_text.h"

namespace zarpo::charts {

// False when the report was not printed in full: a notice on the screen then says why.
[[nodiscard]] bool PrintReport(const ReportSource& source, const View& view,
                               PrintProgress& progress);

}  // namespace zarpo::charts
