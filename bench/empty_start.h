// The yardstick of the benchmarks.
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

// Starts a C++ program that does nothing, and waits for its end.
inline void RunEmptyProgram() {
  char path[] = EMPTY_PROGRAM;
  char* arguments[] = {path, nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, path, nullptr, nullptr, arguments, arguments + 1) != 0) std::abort();
  waitpid(child, nullptr, 0);
}
