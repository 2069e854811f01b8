/*
 * Combines deadlines and turns them into timeouts: a set deadline wins over an unset one, and a
 * past one gives 0.
 */
#include "host/deadline.h"

#include <algorithm>

namespace zarpo::host {

Deadline Earlier(Deadline one, Deadline other) {
  if (!one || !other) return one ? one : other;
  return std::min(*one, *other);
}

int MillisecondsUntil(Deadline deadline) {
  if (!deadline) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
  return std::max(static_cast<int>(left.count()), 0);
}

}  // namespace zarpo::host
