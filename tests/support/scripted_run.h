// A whole run through the real host, driven by a script.
//
//   DrivesFolder drives;
//   drives.InstallSample();
//   const ScriptedRun run = RunScript(drives, "screen menu\nkey F10\ntype Y\n", {"KZSHELL"});
//   EXPECT_EQ(run.status, 0) << run.error_output;
//   EXPECT_THAT(run.captures.at("menu"), HasSubstr("EXIT"));
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/report.h"
#include "tests/support/drives_folder.h"
#include "tests/support/process.h"

namespace zarpo::test {

using host::kStatusStepsLeft;
using host::kStatusStillWaiting;

constexpr const char* kHostProgram = ZARPO_BIN_DIR "/zarpo";

struct ScriptedRun {
  static constexpr int kTimedOut = -1000;

  int status = kTimedOut;
  std::string output, error_output;
  // The files that the run left in the host's own directory, by name: its screens and pictures.
  std::map<std::string, std::string> captures;
};

// The words follow the host's --drives, --script and --date 1991-03-07: further options, and then
// the program with its arguments. A run that takes too long is stopped.
ScriptedRun RunScript(const DrivesFolder& drives, std::string_view script,
                      const std::vector<std::string>& words = {},
                      std::chrono::milliseconds time_limit = kTimeLimit);

}  // namespace zarpo::test
