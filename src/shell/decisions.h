// What the shell does after each child, as plain functions of what the child left.
#pragma once

#include <optional>
#include <string_view>

#include "common/shared_block.h"
#include "platform/program.h"

namespace zarpo::shell {

// Where the run loop stands. Every step but the dispatch runs a program.
enum class ShellStep {
  STEP_MENU,
  STEP_DISPATCH,
  STEP_SCREENS,
  STEP_CALC,
  STEP_PRINT,
  STEP_FILEKIT
};
using enum ShellStep;

constexpr int kExitOk = 0, kExitNoMemory = 1, kExitFailure = 255;

constexpr std::string_view kProgramNotFound = "Program Not Found";
constexpr std::string_view kUnableToRun = "Unable to Run Program";
constexpr std::string_view kInsufficientMemory = "Insufficient Memory to Run Program";

// The shell shows the message, asks the question, and then ends or goes on to the step.
struct Decision {
  NavCode nav_code = NAV_NONE;
  ShellStep next = STEP_DISPATCH;
  std::string_view message;
  bool ask_to_exit = false;
  std::optional<int> exit_code;
  bool operator==(const Decision&) const = default;
};

// Which program a NavCode asks for.
Decision Dispatch(NavCode nav_code);

// What follows the program of a step, given how it ended and the NavCode that it left.
Decision AfterProgram(ShellStep step, const RunResult& result, NavCode nav_code);

}  // namespace zarpo::shell
