// Shows a report in a frame that fills the screen, until Esc or a function key.
#pragma once

#include <span>
#include <string_view>

#include "proposal/config/colours.h"
#include "proposal/kzprint.h"
#include "proposal/lines.h"

namespace zarpo::proposal {

// The default is a proposal, which is read page by page.
struct Report {
  std::span<const Lines> pages;  // At least one.
  // A table is one page, whose heading lines stay in place and whose columns move sideways.
  int fixed_lines = 0, column_count = 0;
};

// The frame stays on the screen.
ExitKey ReportViewer(const Report& report, std::string_view title, const PrintColours& colours);

}  // namespace zarpo::proposal
