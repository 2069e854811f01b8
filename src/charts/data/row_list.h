// Which policy years a graph shows.
#pragma once

#include <string_view>
#include <vector>

#include "charts/data/graph_setup.h"

namespace zarpo::charts {

// The policy year that "A65" (an age), "Y20" or "20" names.
int ParseRowSpec(std::string_view text, int issue_age, int age_offset);

struct RowRange {
  int first = 1, last = 1, step = 1;  // The step is never 0.
};

// What the definition asks for, cut to the years that the illustration has.
RowRange RowRangeOf(const GraphDefinition& definition, const Illustration& illustration,
                    int age_offset);

// With a step long enough for the bars of so many series to fit the character chart.
RowRange ThinnedForCharacters(RowRange range, int series_count);

// Leaves out the years after the final one.
std::vector<Row> RowList(RowRange range, int final_year);

}  // namespace zarpo::charts
