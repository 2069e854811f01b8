// The screen on which the agent chooses the report columns.
#pragma once

#include <vector>

#include "frontend/screens/visit.h"

namespace zarpo::frontend::screens {

struct ColumnSetupEnd {
  Key key;                      // To act on next.
  std::vector<Window> windows;  // Those that are to stay on the screen.
};

// It always starts from the default set, and so drops what was customised before.
[[nodiscard]] ColumnSetupEnd column_setup(Visit& visit, Key setup_key);

}  // namespace zarpo::frontend::screens
