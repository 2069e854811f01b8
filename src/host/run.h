// One run of the system: its programs, their output and its end. A display drives it.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "host/deadline.h"
#include "host/held_output.h"
#include "host/process_family.h"
#include "host/signals.h"
#include "platform/program.h"

namespace zarpo::host {

class Run {
 public:
  // Starts a program, given with its arguments; when there is none, the logo and then the shell.
  // It needs the machine.
  explicit Run(const Arguments& command);

  bool ended() const { return status_.has_value(); }

  // Of a run that has ended: the host's exit status, and whether the last program was stopped or
  // never started, rather than ending by itself.
  int status() const { return *status_; }
  bool cut_short() const { return !commands_.empty(); }

  // Blocks until the doorbell rings, a signal comes, a program prints or ends, or the display's own
  // input is readable, which is what the answer tells. It deals with all but the last.
  bool Wait(Deadline deadline = {}, int input = -1);

  // For a display that must wait in its own way: Wait has work when one of these is readable.
  std::array<int, 4> Descriptors() const;

  // For a display that must step aside on Ctrl-Z: what to call in place of SuspendHost.
  void SuspendWith(void (*suspend)()) { suspend_ = suspend; }

  // Ends the run and every process of it. On a run that has ended it only changes the status.
  void Stop(int status, const std::string& complaint = {});

  // For when the display has gone: repeats all that was printed during the run.
  void RepeatOutput();

 private:
  void StartNextProgram();
  void OnSignal(int number);
  void OnProgramEnd(int wait_status);

  Descriptor signals_ = WatchSignals();
  void (*suspend_)() = SuspendHost;
  HeldOutput output_, error_output_;
  std::deque<Arguments> commands_;  // The first is running.
  std::optional<ProcessFamily> family_;
  std::uint16_t first_free_segment_;
  std::optional<int> status_;
};

}  // namespace zarpo::host
