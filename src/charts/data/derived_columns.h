// Works out the columns that the series of a graph show.
#pragma once

#include <optional>
#include <vector>

#include "charts/data/column_codes.h"
#include "charts/data/finance.h"
#include "charts/data/graph_setup.h"

namespace zarpo::charts {

TermPolicy TermPolicyOf(const GraphDefinition& definition, const ChartData& data);

// Whether the series, or the accumulations behind them, draw on kTermCostColumn.
bool NeedsTermRates(const std::vector<ColumnCode>& codes, const GraphDefinition& definition);

// Gives each series of the setup the column and the format of its code, adding columns to the
// setup's values, which must hold any term costs already. Fails when there is no room for them.
[[nodiscard]] bool DeriveColumns(const std::vector<ColumnCode>& codes, const ChartData& data,
                                 GraphSetup& setup);

// Line 1 of the legend for the series of accumulation 0 or 1.
std::string_view AccumulationLegend(const GraphDefinition& definition, int which);

}  // namespace zarpo::charts
