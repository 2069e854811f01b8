// The graph program's installed files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "charts/data/graph_setup.h"

namespace zarpo::sample {

// Texts by their item number. The items that are left out are written empty.
using NumberedItems = std::map<int, std::string>;

// GLOBAL.PFG.
std::string GraphSettingsFile(const NumberedItems& items);

// COLSTAT.GRA.
std::string DeviceFile(int screen_code, int printer_code);

// REPORTn.GRA, with every item that has a meaning, so that none carries over from another graph.
std::string DefinitionFile(const std::vector<int>& codes, const NumberedItems& items);

// REPORT.CNT.
std::string ReportCountFile(int count);

// DESCRIBE.TXT, by column code, with a record for every code that there is.
std::string LegendFile(const std::map<int, charts::LegendText>& legends);

// A .TRM file, from the rates per thousand for age 1 and up.
std::string TermRateFile(const std::vector<double>& rates);

}  // namespace zarpo::sample
