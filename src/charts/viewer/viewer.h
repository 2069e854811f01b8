// The graph program: shows or prints what the hand-off files in the current directory ask for.
#pragma once

#include "platform/program.h"

namespace zarpo::charts {

// Ends with the request's return command, which usually takes its place. Otherwise the exit code
// is 0, or 1 after a message.
int RunViewer(const Arguments& arguments);

}  // namespace zarpo::charts
