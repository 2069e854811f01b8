#include "shell/decisions.h"

#include <gtest/gtest.h>

namespace zarpo::shell {
namespace {

constexpr NavCode kF3 = 0x3D, kF6 = 0x40;

RunResult Ended(int exit_code) { return {.exit_code = exit_code}; }
RunResult NotStarted(int error) { return {.error = static_cast<DosError>(error)}; }
Decision Warn(std::string_view text, NavCode then) { return {.nav_code = then, .message = text}; }
Decision End(int exit_code) { return {.exit_code = exit_code}; }

TEST(ShellDecisions, NavCodeChoosesTheProgram) {
  const std::pair<NavCode, Decision> cases[] = {
      {kF3, {kF3, STEP_SCREENS}},
      {kF6, {kF6, STEP_SCREENS}},
      {0x42, {0x42, STEP_CALC}},
      {0x43, {0x43, STEP_FILEKIT}},
      {0x44, {.nav_code = 0x44, .exit_code = 0}},
      {0x46, {0x46, STEP_PRINT}},
      {0x68, {0x68, STEP_MENU}},
  };
  for (const auto& [nav_code, expected] : cases)
    EXPECT_EQ(Dispatch(nav_code), expected) << nav_code;
  for (const NavCode other : {-1, 0, 0x3A, 0x41, 0x45, 0x47, 0x142}) {
    EXPECT_EQ(Dispatch(other), (Decision{0x3B, STEP_SCREENS})) << other;
  }
}

TEST(ShellDecisions, EachProgramsEndIsActedOn) {
  const struct {
    ShellStep step;
    RunResult result;
    NavCode left;
    Decision expected;
  } cases[] = {
      {STEP_MENU, Ended(146), NAV_MENU, {NAV_SCREENS}},
      {STEP_MENU, Ended(68), 0, End(0)},
      {STEP_MENU, Ended(253), 0, End(255)},
      {STEP_MENU, NotStarted(2), 0, End(255)},

      {STEP_SCREENS, Ended(10), NAV_NONE, {NAV_MENU}},
      {STEP_SCREENS, Ended(10), NAV_CALC, {NAV_CALC}},
      {STEP_SCREENS, Ended(255), kF3, {kF3}},
      {STEP_SCREENS, Ended(1), 2, Warn("Insufficient Memory to Run Program", NAV_MENU)},
      {STEP_SCREENS, Ended(1), kF3, Warn("Unable to Run Program", NAV_MENU)},
      {STEP_SCREENS, NotStarted(2), kF3, Warn("Program Not Found", NAV_MENU)},
      {STEP_SCREENS, NotStarted(7), kF3, Warn("Unable to Run Program", NAV_MENU)},
      {STEP_SCREENS, NotStarted(12), kF3, Warn("Insufficient Memory to Run Program", NAV_MENU)},
      {STEP_SCREENS, NotStarted(5), kF3, {NAV_MENU}},

      {STEP_CALC, Ended(0), NAV_CALC, {NAV_PRINT}},
      {STEP_CALC, Ended(12), NAV_CALC, {NAV_SCREENS}},
      {STEP_CALC, NotStarted(2), NAV_CALC, {NAV_SCREENS}},

      {STEP_PRINT, Ended(7), kF3, {kF3}},
      {STEP_PRINT, Ended(0), NAV_CALC, {NAV_BACK}},
      {STEP_PRINT, Ended(0), NAV_EXIT, {.nav_code = NAV_BACK, .ask_to_exit = true}},
      {STEP_PRINT, Ended(0), NAV_PRINT, Warn("Unable to Run Program", NAV_SCREENS)},
      {STEP_PRINT, NotStarted(2), NAV_PRINT, Warn("Program Not Found", NAV_SCREENS)},

      {STEP_FILEKIT, Ended(3), NAV_EXIT, {NAV_EXIT}},
      {STEP_FILEKIT, Ended(0), NAV_FILEKIT, Warn("Unable to Run Program", NAV_SCREENS)},
      {STEP_FILEKIT, NotStarted(8), NAV_CALC, Warn("Unable to Run Program", NAV_SCREENS)},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(AfterProgram(row.step, row.result, row.left), row.expected) << "row " << &row - cases;
  }
}

}  // namespace
}  // namespace zarpo::shell
