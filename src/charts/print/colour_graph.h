// A graph in colour, put together from drawings that each show a part of it.
#pragma once

#include "charts/print/print_job.h"

namespace zarpo::charts {

// Esc costs only the rest of the graph, and does not stop the job. The job's screen must
// have graphics, and not be the four-colour one.
void PrintColorLayers(PrintJob& job);

}  // namespace zarpo::charts
