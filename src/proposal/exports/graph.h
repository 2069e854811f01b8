// Hands a graph to the graph program, which starts this one afresh when it has done.
#pragma once

#include <string>
#include <string_view>

#include "common/agent_record.h"
#include "common/graph_hand_off.h"
#include "common/screen_config.h"
#include "proposal/data/people.h"
#include "proposal/data/values.h"
#include "proposal/result.h"

namespace zarpo::proposal {

// The first twelve columns, for every year up to age 100.
std::string BridgeFile(const ValueTable& table, const ClientName& client, std::string_view product,
                       const AgentRecord& agent);

struct GraphOrder {
  RequestMode mode;
  int graph_number, first_year;
  PrinterType printer;
  std::string bridge_file;
};

// Returns only when it fails, and then in the directory that it was called in.
[[nodiscard]] FileProblem StartGraph(const GraphOrder& order);

}  // namespace zarpo::proposal
