// A Linux program that a test runs.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/descriptor.h"

namespace zarpo::test {

constexpr std::chrono::seconds kTimeLimit{60};

// One that is still running when this goes is told to end.
class Process {
 public:
  // The first word is looked for along the PATH. The input is /dev/null.
  explicit Process(std::vector<std::string> words, const std::filesystem::path& directory = ".");
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }

  // The exit code, or minus the signal that it died of. Nothing when the time runs out first.
  std::optional<int> Wait(std::chrono::milliseconds limit = kTimeLimit);

  // What it has written so far.
  std::string Output() const;
  std::string ErrorOutput() const;

 private:
  Descriptor output_, error_output_;
  pid_t id_ = 0;
  std::optional<int> status_;
};

}  // namespace zarpo::test
