// The warning that the printer is not ready.
#pragma once

namespace zarpo {

// Returns at once when the printer on the port is ready. Otherwise the warning takes the whole
// screen until it is, or the agent ignores the warning or cancels. False means cancelled.
[[nodiscard]] bool WaitPrinterReady(int port);

}  // namespace zarpo
