// From the bytes that a terminal sends to keys.
//
// A terminal's description in terminfo often lacks its modified keys, and is often that of another
// terminal. So the forms of all the usual ones are accepted, whatever TERM says.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/deadline.h"
#include "platform/keyboard.h"

namespace zarpo::host {

class TerminalKeys {
 public:
  // The keys that are complete by now; unknown sequences are dropped whole. There may be no bytes.
  std::vector<Key> Decode(std::string_view bytes, Clock::time_point now);

  // While a key is incomplete: when to call Decode even if no byte has come. Only silence tells the
  // Esc key from the start of a sequence.
  Deadline deadline() const;

 private:
  std::string pending_;
  Clock::time_point last_byte_;
};

}  // namespace zarpo::host
