// The display in a terminal.
#pragma once

#include "host/run.h"

namespace zarpo::host {

// Whether standard input and output are a terminal that can hold a screen. Complains if not.
[[nodiscard]] bool CheckTerminal();

// Shows the run until it has ended, and leaves the terminal as it found it.
void ShowInTerminal(Run& run);

}  // namespace zarpo::host
