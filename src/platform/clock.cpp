/*
 * Gives the machine's own date when one is set, else the system's local one. Delay rings the
 * doorbell before it sleeps, so that the screen is shown before the pause and not after it.
 */
#include "platform/clock.h"

#include <ctime>
#include <thread>

#include "platform/machine.h"

namespace zarpo {

Date DosDate() {
  if (const std::optional<Date>& date = TheMachine().date) return *date;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // A tm counts years from 1900 and months from 0: 95 and 11 become 1995 and 12.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void Delay(std::chrono::milliseconds duration) {
  RingDoorbell();
  std::this_thread::sleep_for(duration);
}

}  // namespace zarpo
