// A graph on paper, between the report's header and its end.
#pragma once

#include "charts/data/print_progress.h"
#include "charts/data/view.h"
#include "charts/report/report_text.h"

namespace zarpo::charts {

// Prints as many copies as the settings ask for, or one in colour. The screen is left as the last
// drawing or message has left it. False when a copy came out short or not at all: a notice on the
// screen then says why.
[[nodiscard]] bool PrintGraphPage(const ReportSource& source, const View& view,
                                  PrintProgress& progress);

}  // namespace zarpo::charts
