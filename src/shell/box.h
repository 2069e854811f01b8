// KZBOX: shows the shell's messages, and asks whether to leave the system.
#pragma once

#include "platform/program.h"

namespace zarpo::shell {

// The arguments are the address of the ShellLink, and then either EXITMSG or W and a message.
int RunBox(const Arguments& arguments);

}  // namespace zarpo::shell
