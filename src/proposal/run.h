// What one run of the proposal printer knows, and how it comes to know it.
#pragma once

#include <string>
#include <vector>

#include "common/shared_block.h"
#include "proposal/config/print_config.h"
#include "proposal/data/control_variables.h"
#include "proposal/data/values.h"
#include "proposal/lines.h"
#include "proposal/result.h"

namespace zarpo::proposal {

// The client's data and the results, and the report that they select.
struct Illustration {
  SharedBlock block;
  std::string product;
  Controls controls;
  ReportKind report_kind;
  int graph_number;
  ValueTable values;
};

// What has been shown before is shown again until the print options are edited. Empty when not
// yet built.
struct Displays {
  Lines quick_table;
  std::vector<Lines> proposal;
};

struct ProposalRun {
  Illustration illustration;
  SystemSettings system;
  PrintConfig config;
  Displays displays;
  int line_adjustment = 0;  // Of the last print, which later displays follow.
};

Result<ProposalRun> LoadRun(SharedBlock block, const std::string& product,
                            const SystemSettings& system);

}  // namespace zarpo::proposal
