// A graph in colour, put together from drawings that each show a part of it.
#pragma once

#include "charts/print/print_job.h"

namespace zarpo::charts {

// Esc costs only the rest of the graph, and does not stop the job. The job's screen must
// have graphics, and not be the four-colour one. False when the graph is not whole: a notice on
// the screen then says why, unless the printer has failed, which the job's end reports.
[[nodiscard]] bool PrintColorLayers(PrintJob& job);

}  // namespace zarpo::charts
