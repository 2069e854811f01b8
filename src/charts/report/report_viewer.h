// The tabular report on the screen.
#pragma once

#include "charts/report/report_text.h"
#include "platform/keyboard.h"

namespace zarpo::charts {

// Shows the report and lets the agent scroll it. Returns the key that ended it; a cursor key, which
// ends only a report too short to scroll, comes back as 0.
Key ShowReport(const ReportSource& source);

}  // namespace zarpo::charts
