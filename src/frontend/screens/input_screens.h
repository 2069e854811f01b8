// KZSCREEN, in which the agent enters the client's data.
#pragma once

#include "platform/program.h"

namespace zarpo::frontend::screens {

// The arguments: the address of the shared block, the product, "Y" for a new client or "N", and the
// address of the shell link.
int RunInputScreens(const Arguments& arguments);

}  // namespace zarpo::frontend::screens
