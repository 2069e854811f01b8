// The files that the graph program reads before it shows anything.
#pragma once

#include <string>

#include "charts/data/chart_data.h"
#include "charts/data/data_files.h"
#include "charts/data/settings.h"
#include "charts/data/setup_graph.h"
#include "common/graph_hand_off.h"

namespace zarpo::charts {

// The report definitions, which are numbered from 1.
struct ReportShelf {
  std::string directory;
  int count = 0;
};

// What stays the same for a whole run.
struct Startup {
  GraphRequest request;
  Settings settings;
  int screen_code = kScreenVga;  // Corrected to the adapter.
  ChartData data;
  ReportShelf reports;
  GraphOrder first_order;
};

// When `files` has a problem afterwards, only the way back is to be used: the return command, which
// is empty if it is not known, and the compare mode.
Startup ReadStartupFiles(DataFiles& files);

// The items that the file does not have keep the texts of the earlier definition.
GraphOrder ReadReportDefinition(const ReportShelf& reports, int number, GraphDefinition earlier,
                                DataFiles& files);

}  // namespace zarpo::charts
