// Getting the PC ready for a run.
#pragma once

#include "host/options.h"
#include "platform/descriptor.h"

namespace zarpo::host {

// Checks and locks the drives folder, makes the machine and puts the host's own folder on the PATH.
// The answer holds the lock. After a complaint it is empty.
[[nodiscard]] Descriptor PowerOn(const Options& options);

}  // namespace zarpo::host
