/*
 * Asks the printer for its status once, and only when it is not ready draws the warning and then
 * alternates between waiting briefly for a key and asking again.
 */
#include "common/printer_ready.h"

#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/screen.h"

namespace zarpo {
namespace {

constexpr std::chrono::milliseconds kStatusInterval{250};

void ShowWarning() {
  ClearScreen();
  Position at{.row = 9, .column = 24};
  for (const char* line : {"WARNING:  PRINTER IS NOT READY.", "Press [ESC] to cancel printing,",
                           "Press [I] to ignore warning,", "or any other key to continue."}) {
    WriteText(at, line, kPlainAttribute);
    ++at.row;
  }
}

}  // namespace

bool WaitPrinterReady(int port) {
  if (PrinterStatus(port)) return true;
  ShowWarning();
  do {
    // Any other key, like no key at all, just leads to the next status check.
    const std::optional<Key> key = KeyboardReadWithin(kStatusInterval);
    if (key == kKeyEsc) return false;
    if (key == 'I') return true;
  } while (!PrinterStatus(port));
  return true;
}

}  // namespace zarpo
