// The host as a whole.
#pragma once

#include "platform/program.h"

namespace zarpo::host {

// Reads the command line, runs the programs on the display that it calls for, and gives the exit
// status.
int HostMain(const Arguments& words);

}  // namespace zarpo::host
