// What the graph program says on the text screen. Each of these waits for a key.
#pragma once

#include <string_view>

namespace zarpo::charts {

// A box over whatever the text screen holds.
void GraphHelp();

// At the cursor, or on a fresh screen when a graph is in the way.
void ShowWarning(std::string_view text);

// Why the program cannot go on.
void ShowProblem(std::string_view text);

}  // namespace zarpo::charts
