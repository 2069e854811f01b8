// Drives whose programs are tests/support/stand_in, and ways to watch a live host from outside.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "tests/support/scripted_run.h"

namespace zarpo::test {

using testing::HasSubstr;
using testing::Not;

// KZSHELL.EXE is the stand-in from the start.
class StandInDrives : public DrivesFolder {
 public:
  StandInDrives() { PutStandIn("KZSHELL.EXE"); }

  void PutStandIn(std::string_view dos_path) const;

  // The keys that stand-ins in C:\ZARPO have read, once there are so many.
  std::vector<Key> AwaitKeys(std::size_t count) const;

  // The process whose number is, or soon will be, in a file.
  pid_t AwaitProcess(std::string_view dos_path = "PID.TXT") const;
};

// Tries until it holds or patience runs out.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

// As ps shows it: 'R', 'S', 'T', 'Z'; or 0 for a process that is gone.
char StateOf(pid_t process);

// How often a process has gone to sleep so far.
int SleepsOf(pid_t process);

// Runs a tool, which must succeed, and gives its output.
std::string OutputOf(const std::vector<std::string>& words);

}  // namespace zarpo::test
