// When to stop waiting.
#pragma once

#include <chrono>
#include <optional>

namespace zarpo::host {

using Clock = std::chrono::steady_clock;

// Nothing stands for never.
using Deadline = std::optional<Clock::time_point>;

Deadline Earlier(Deadline one, Deadline other);

// The time left as poll and SDL take it: rounded up, and -1 for never.
int MillisecondsUntil(Deadline deadline);

}  // namespace zarpo::host
