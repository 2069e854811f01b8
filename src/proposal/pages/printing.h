// Pages on paper: what each printer needs, and the footers.
#pragma once

#include <optional>

#include "platform/clock.h"
#include "platform/printer.h"
#include "proposal/config/print_config.h"
#include "proposal/pages/layout.h"

namespace zarpo::proposal {

// For laying out pages that PrintProposal will send to this printer.
Paper PaperOf(PrinterSettings printer, Lines agent_block);
int LineAdjustment(PrintMode mode);

// One whole job, from the reset before it to the one behind. Without a date there are no footers.
void PrintProposal(const Pages& pages, PrinterSettings printer, std::optional<Date> footer_date,
                   PrinterChannel& channel);

}  // namespace zarpo::proposal
