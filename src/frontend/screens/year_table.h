// The year-by-year tables that the agent types, apart from their screen.
#pragma once

#include <string>
#include <string_view>

#include "common/shared_block.h"

namespace zarpo::frontend::screens {

// The row of InputTables that a prompt's table_editor_row means.
int TableRow(int table_editor_row);

// The prompt's text with "Table" behind it if there is room, or else the row's own title.
std::string TableTitle(std::string_view prompt_text, int row);

bool IsWithinTableLimits(double value, int row);

// Draws a straight line from a year to the next one whose value is not zero. Without such a year up
// to the last one, nothing changes.
void interpolate_cells(YearRow& values, int year, int last_year);

}  // namespace zarpo::frontend::screens
