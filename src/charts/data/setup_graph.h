// Turns a definition and the loaded values into a GraphSetup.
#pragma once

#include <string>
#include <vector>

#include "charts/data/data_files.h"
#include "charts/data/graph_setup.h"
#include "charts/data/settings.h"

namespace zarpo::charts {

// A graph, as a request or a report definition asks for it.
struct GraphOrder {
  std::string file;  // Where the codes came from, for messages.
  std::vector<int> codes;
  GraphDefinition definition;
};

// Whether the printer needs a graph from this screen at double height.
bool DecideTiles(const Settings& settings, int screen_code, bool full_page);

// Reads the legends, notes, labels and term rates through `files`. When that has a problem
// afterwards, the result is not to be used.
GraphSetup SetupGraph(const Settings& settings, const ChartData& data, const GraphOrder& order,
                      int screen_code, DataFiles& files);

}  // namespace zarpo::charts
