// The date, and waiting.
#pragma once

#include <chrono>

namespace zarpo {

struct Date {
  int year = 0, month = 0, day = 0;
  bool operator==(const Date&) const = default;
};

// The date that the host was given, or else the local one.
Date DosDate();

// Shows the screen as it stands and pauses. Setting the time of day does not affect it.
void Delay(std::chrono::milliseconds duration);

}  // namespace zarpo
