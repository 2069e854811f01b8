// Signals, turned into something that the host can poll for.
#pragma once

#include <optional>

#include "platform/descriptor.h"

namespace zarpo::host {

// From now on, and in every thread started later, signals are held for TakeSignal: those that would
// end the host, and SIGCHLD, SIGTSTP and SIGWINCH.
void HoldSignals();

// The same, and gives a descriptor that is readable while one is held.
[[nodiscard]] Descriptor WatchSignals();

// Does not block.
std::optional<int> TakeSignal(const Descriptor& signals);

// Lets a SIGTSTP take its course, and returns when the host is continued.
void SuspendHost();

}  // namespace zarpo::host
