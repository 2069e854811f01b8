// STKCONF: switches the STACKS line of the PC's start-up configuration, or puts the first one back.
#pragma once

#include "platform/program.h"

namespace zarpo::stackconf {

// Once the configuration has changed, this restarts the PC and does not return.
int RunStackConf(const Arguments& arguments);

}  // namespace zarpo::stackconf
