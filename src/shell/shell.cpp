/*
 * Runs the child programs in turn over a shared block and a ShellLink that are allocated once,
 * beginning with the menu. RunLoop alternates between running a program, whose result AfterProgram
 * turns into a decision, and a dispatch that picks the next program from the NavCode. That NavCode
 * lives in the shared block, where the shell and its children both reach it. CircleWatch may
 * overrule a decision before it is carried out. Messages and the exit question are shown by a
 * separate box program.
 */
#include "shell/shell.h"

#include "common/exit_codes.h"
#include "common/far_address_args.h"
#include "common/shell_link.h"
#include "common/text.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "shell/decisions.h"

namespace zarpo::shell {
namespace {

// Programs that keep handing over to one another without taking a key are going round in a circle.
// After so many runs the shell goes back to the menu, and after twice as many it gives up.
constexpr int kRunsInACircle = 100;

// What the children are told on their command lines.
struct Handover {
  FarAddressArgs block, link;
  // This refers to the name in the link that RunShell holds open until RunLoop returns. CommandFor
  // reads it anew for each command, so a name changed between two runs reaches the next program.
  const ProductName& product_name;
  bool first_entry = true;
};

Command CommandFor(ShellStep step, const Handover& handover) {
  const auto& [block, link, name, first_entry] = handover;
  // The name sits in a fixed-size array, and what follows its first NUL must not reach the command
  // line.
  const std::string product(UpTo({name.data(), name.size()}, '\0'));
  const Arguments client{block.segment, block.offset, product};
  switch (step) {
    case STEP_MENU:
      return {"KZMENU.EXE", "kzmenu", {link.segment, link.offset}};
    case STEP_SCREENS:
      return {"KZSCREEN.EXE",
              "kzscreen",
              {block.segment, block.offset, product, first_entry ? "Y" : "N", link.segment,
               link.offset}};
    case STEP_CALC:
      return {"KZCALC.EXE", "kzcalc", client};
    case STEP_PRINT:
      return {"KZPRINT.EXE", "kzprint", client};
    case STEP_FILEKIT:
      return {"FILEKIT.EXE", "filekit", client};
    case STEP_DISPATCH:
      break;
  }
  return {};  // The dispatch runs no program.
}

RunResult SpawnBox(const FarAddressArgs& link, const char* kind, std::string_view text) {
  return RunProgram({"KZBOX.EXE", "kzbox", {link.segment, link.offset, kind, std::string(text)}});
}

// Without the box program there is no other way to say it.
void warn_via_box(const FarAddressArgs& link, std::string_view text) {
  (void)SpawnBox(link, "W", text);
}

bool ask_exit_via_box(const FarAddressArgs& link) {
  return SpawnBox(link, "EXITMSG", "").exit_code > kBoxExitNo;
}

// The NavCode comes in as a reference into the shared block, so AfterProgram sees what the child
// has left there; a copy taken before the run would be out of date.
Decision RunStep(ShellStep step, Handover& handover, const NavCode& nav_code, const LogFile& log) {
  const RunResult result = RunProgram(CommandFor(step, handover));
  // The screens are told Y on their first run after a menu and N when they are entered again, for
  // example after a calculation, until the menu has run once more.
  if (step == STEP_MENU) handover.first_entry = true;
  if (step == STEP_SCREENS) handover.first_entry = false;
  // AfterMenu ends the shell on this error without a message, so the log is where the reason can
  // be found.
  if (step == STEP_MENU && Failed(result.error) && !result.died) {
    log.Write(Format("\nSpawn kzmenu: errno=%d", static_cast<int>(result.error)));
  }
  return AfterProgram(step, result, nav_code);
}

class CircleWatch {
 public:
  // Called after each program; overrules the decision when the run is going nowhere.
  void Check(Decision& decision, const LogFile& log) {
    // The exchange stores the present count and yields the one from the last check; if they
    // differ, a key was taken in between.
    const bool key_taken = std::exchange(keys_taken_, KeysTaken()) != KeysTaken();
    runs_without_key_ = key_taken ? 0 : runs_without_key_ + 1;
    if (decision.exit_code) return;
    // Both tests are for equality, so the 100th run in a row without a key leads to the menu, runs
    // 101 to 199 go on as decided, and the 200th ends the shell. One key sets the count back to 0.
    if (runs_without_key_ == kRunsInACircle) {
      decision = {.nav_code = NAV_MENU, .message = kUnableToRun};
    } else if (runs_without_key_ == 2 * kRunsInACircle) {
      log.Write("\nThe programs keep ending without waiting for a key.");
      decision.exit_code = kExitFailure;
    }
  }

 private:
  std::uint32_t keys_taken_ = KeysTaken();
  int runs_without_key_ = 0;
};

int RunLoop(Handover handover, NavCode& nav_code, const LogFile& log) {
  CircleWatch watch;
  for (ShellStep step = STEP_MENU;;) {
    Decision decision;
    if (step == STEP_DISPATCH) {
      decision = Dispatch(nav_code);
    } else {
      decision = RunStep(step, handover, nav_code, log);
      watch.Check(decision, log);
    }
    // The message has to come first, since both the question and the exit code can end the loop.
    if (!decision.message.empty()) warn_via_box(handover.link, decision.message);
    if (decision.ask_to_exit && ask_exit_via_box(handover.link)) return kExitOk;
    if (decision.exit_code) return *decision.exit_code;
    nav_code = decision.nav_code;
    step = decision.next;
  }
}

int ReportNoMemory(const LogFile& log) {
  log.Write("Memory Allocation Error\n");
  return kExitNoMemory;
}

}  // namespace

int RunShell(const Arguments& /*arguments*/) {
  // The log is opened before the allocations because their failure is reported in it, as is a
  // later lack of memory.
  const std::optional<LogFile> log = LogFile::Open(kShellLogFile, LogFile::Mode::kCreate);
  if (!log) {
    WriteStandardOutput(kNoShellLogText);
    return kExitFailure;
  }
  OnOutOfMemory([&] { return ReportNoMemory(*log); });

  const FarPointer block_address = AllocateSharedBlock().value_or(FarPointer{});
  const FarPointer link_address = AllocateShellLink().value_or(FarPointer{});
  const std::optional<SharedBlock> block = OpenSharedBlock(block_address);
  const std::optional<ShellLink> link = OpenShellLink(link_address);
  if (!block || !link) return ReportNoMemory(*log);

  return RunLoop(
      {FormatFarAddress(block_address), FormatFarAddress(link_address), link->product_name},
      block->nav_code(), *log);
}

}  // namespace zarpo::shell
