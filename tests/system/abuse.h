// What the tests that try to break the system share.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/scripted_run.h"

namespace zarpo::test {

// Scripts that lead from the product menu to a place.
inline const std::string kToFlexLife = "key Enter Enter\n";
inline const std::string kToLevelTerm = "key Right Enter Enter\n";
inline const std::string kToProposal = kToFlexLife + "key F8\n";

// How many times to try, each time from another fixed random start. For a long hunt, set
// ZARPO_ROUNDS and run system_tests by hand.
inline int Rounds() {
  const char* rounds = std::getenv("ZARPO_ROUNDS");
  return rounds != nullptr ? std::atoi(rounds) : 1;
}

// These tests start thousands of programs, and the sanitizer's search for leaks at the end of each
// would double their time. The other tests look for those.
inline ScriptedRun RunAbused(const DrivesFolder& drives, std::string_view script,
                             const std::vector<std::string>& words,
                             std::chrono::milliseconds time_limit = kTimeLimit) {
  setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
  return RunScript(drives, script, words, time_limit);
}

// However the run ended, no program died, tripped a sanitizer or went on without taking keys.
inline testing::AssertionResult Survived(const ScriptedRun& run) {
  if (run.status == ScriptedRun::kTimedOut) return testing::AssertionFailure() << "It spins.";
  for (const char* sign : {"signal", "Sanitizer", "runtime error", "without waiting for a key"}) {
    if (run.error_output.find(sign) != std::string::npos) {
      return testing::AssertionFailure() << run.error_output;
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace zarpo::test
