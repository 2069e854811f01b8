// KZLOGO: the title screen with the installed version.
#pragma once

#include "platform/program.h"

namespace zarpo::shell {

int RunLogo(const Arguments& arguments);

}  // namespace zarpo::shell
