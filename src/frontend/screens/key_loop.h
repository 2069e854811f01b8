// The loop that runs what the function keys ask for.
#pragma once

#include "frontend/screens/visit.h"

namespace zarpo::frontend::screens {

// Runs until a key leaves the input screens. Tells the shell through the NavCode what is to come
// next, and gives the exit code.
[[nodiscard]] int RunKeyLoop(Visit& visit, Key start_key);

}  // namespace zarpo::frontend::screens
