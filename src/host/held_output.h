// What programs print, kept from the display until the run is over.
#pragma once

#include <string>
#include <string_view>

#include "platform/descriptor.h"

namespace zarpo::host {

class HeldOutput {
 public:
  HeldOutput();

  // The two ends of a pipe: one for the programs, and one for the host to poll.
  int inlet() const { return inlet_.number(); }
  int outlet() const { return outlet_.number(); }

  // Takes what is in the pipe, without blocking. Of a flood only the end is kept.
  void Collect();

  // Adds a text of the host's own, on a line of its own, behind all that programs have printed.
  void AddLine(std::string_view line);

  void RepeatOn(int descriptor);

 private:
  Descriptor inlet_, outlet_;
  std::string text_;
};

}  // namespace zarpo::host
