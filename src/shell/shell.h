// KZSHELL: holds the client's data for a whole run, and runs the other programs over it in turn.
#pragma once

#include "platform/program.h"

namespace zarpo::shell {

int RunShell(const Arguments& arguments);

}  // namespace zarpo::shell
