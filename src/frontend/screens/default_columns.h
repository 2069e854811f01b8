// Keeping the report columns in step with the client's answers.
#pragma once

#include <optional>
#include <vector>

#include "frontend/screens/columns.h"
#include "frontend/screens/visit.h"

namespace zarpo::frontend::screens {

// Both end the program, after logging, if the prompt file is gone. The first also does when the
// set names a column that the catalogue lacks.

// Finds the default set that the answers select. It replaces the columns, customised or not, if it
// is another set than the one built last, or if the column setup is about to start from it.
std::optional<CurrentColumns> build_default_columns(const Visit& visit, bool interactive);

std::vector<int> AvailableColumns(const Visit& visit);

// Tells the proposal printer, through the settings file, whether the columns are customised. A
// failure is only logged.
void store_scrn_cfg_word(CustomColumnsFlag flag, const LogFile& log);

}  // namespace zarpo::frontend::screens
