/*
 * Turns what a child program left behind, its error, exit code and NavCode, into the shell's next
 * move, and does nothing else. AfterProgram picks the rule for the step that has just run. Its
 * decisions leave the next step at STEP_DISPATCH, so the shell then calls Dispatch, which turns
 * the chosen NavCode into a program to run. A decision that carries an exit code ends the run
 * instead.
 */
#include "shell/decisions.h"

#include "common/exit_codes.h"

namespace zarpo::shell {
namespace {

Decision AfterMenu(const RunResult& result, NavCode nav_code) {
  if (Failed(result.error) || result.exit_code >= kMenuExitReadError) {
    return {.nav_code = nav_code, .exit_code = kExitFailure};
  }
  if (result.exit_code == EXIT_QUIT) return {.nav_code = nav_code, .exit_code = kExitOk};
  return {NAV_SCREENS};
}

// Why the input screens did not run; empty for a reason that has no text.
std::string_view report_spawn_error(const RunResult& result, NavCode nav_code) {
  switch (result.error) {
    case DosError::kNone:
      // The program did start but ended with its error code, so the NavCode it left is what tells
      // a lack of memory from other failures.
      return nav_code == NAV_NO_MEMORY ? kInsufficientMemory : kUnableToRun;
    case DosError::kNotFound:
      return kProgramNotFound;
    case DosError::kArgumentsTooLong:
    case DosError::kNotRunnable:
    case DosError::kInvalid:
      return kUnableToRun;
    case DosError::kNoMemory:
      return kInsufficientMemory;
    default:
      return {};
  }
}

Decision AfterScreens(const RunResult& result, NavCode nav_code) {
  if (Failed(result.error) || result.exit_code == SCREEN_EXIT_ERROR) {
    return {.nav_code = NAV_MENU, .message = report_spawn_error(result, nav_code)};
  }
  // The request for the menu counts only if the screens left no NavCode; otherwise the code they
  // left decides.
  if (result.exit_code == SCREEN_EXIT_MENU && nav_code == NAV_NONE) return {NAV_MENU};
  return {nav_code};
}

// The proposal printer and the file utility answer only through NavCode. One that gave no answer
// would be started again and again.
Decision AfterNoAnswer(const RunResult& result) {
  return {.nav_code = NAV_SCREENS,
          .message = result.error == DosError::kNotFound ? kProgramNotFound : kUnableToRun};
}

Decision AfterPrint(const RunResult& result, NavCode nav_code) {
  if (Failed(result.error) || nav_code == NAV_PRINT) return AfterNoAnswer(result);
  // If the user then answers no, the run goes on with NAV_BACK, which Dispatch turns into the
  // input screens.
  if (nav_code == NAV_EXIT) return {.nav_code = NAV_BACK, .ask_to_exit = true};
  // NAV_CALC becomes NAV_BACK, so printing leads back to the screens and not into another
  // calculation.
  return {nav_code == NAV_CALC ? NAV_BACK : nav_code};
}

Decision AfterFileKit(const RunResult& result, NavCode nav_code) {
  if (Failed(result.error) || nav_code == NAV_FILEKIT) return AfterNoAnswer(result);
  return {nav_code};
}

}  // namespace

Decision Dispatch(NavCode nav_code) {
  switch (nav_code) {
    case NAV_CALC:
      return {nav_code, STEP_CALC};
    case NAV_FILEKIT:
      return {nav_code, STEP_FILEKIT};
    case NAV_EXIT:
      return {.nav_code = nav_code, .exit_code = kExitOk};
    case NAV_PRINT:
      return {nav_code, STEP_PRINT};
    case NAV_MENU:
      return {nav_code, STEP_MENU};
    default:
      // NAV_BACK is the excluded upper end of the range, so it and other codes outside the range
      // start the screens at NAV_SCREENS.
      return {nav_code >= NAV_SCREENS && nav_code < NAV_BACK ? nav_code : NAV_SCREENS,
              STEP_SCREENS};
  }
}

Decision AfterProgram(ShellStep step, const RunResult& result, NavCode nav_code) {
  switch (step) {
    case STEP_MENU:
      return AfterMenu(result, nav_code);
    case STEP_SCREENS:
      return AfterScreens(result, nav_code);
    case STEP_CALC:
      // The NavCode is not looked at here: exit code 0 leads to the printer, and other codes lead
      // back to the screens.
      return {result.exit_code == 0 ? NAV_PRINT : NAV_SCREENS};
    case STEP_PRINT:
      return AfterPrint(result, nav_code);
    case STEP_FILEKIT:
      return AfterFileKit(result, nav_code);
    case STEP_DISPATCH:
      break;
  }
  // The dispatch runs no program.
  return Dispatch(nav_code);
}

}  // namespace zarpo::shell
