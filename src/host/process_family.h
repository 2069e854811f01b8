// A program and all the processes that descend from it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>

#include "platform/descriptor.h"

namespace zarpo::host {

// The family lives in a session of its own, out of reach of the terminal. None of it outlives this
// object, or the host if that is killed. There is one family at a time.
class ProcessFamily {
 public:
  // Runs a function in a new process, whose exit code it returns, with /dev/null as its input.
  ProcessFamily(const std::function<int()>& body, int output, int error_output);
  ProcessFamily(const ProcessFamily&) = delete;
  ProcessFamily& operator=(const ProcessFamily&) = delete;
  ~ProcessFamily();

  // Otherwise errno says why not.
  bool started() const { return head_ > 0; }

  void Signal(int number) const;

  // The wait status of the first process, once it has ended. Does not block.
  std::optional<int> Reap();

 private:
  pid_t head_ = -1;
  Descriptor lifeline_;
};

}  // namespace zarpo::host
