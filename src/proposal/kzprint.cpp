/*
 * Runs the proposal printer from its start to the NavCode it leaves behind. RunProposalPrinter
 * opens the shared block and calls Propose, which loads the run and hands it to MenuCycle, where
 * one menu choice after another is performed. The NavCode goes back up the same way and is stored
 * in the block as the last step. The screen saved before loading is put back after the menu and
 * after each action, so both start from the same backdrop.
 */
#include "proposal/kzprint.h"

#include <cstdlib>

#include "platform/video_mode.h"
#include "proposal/actions.h"
#include "proposal/screens/boxes.h"

namespace zarpo::proposal {
namespace {

// Segment and offset come before it, at 0 and 1.
constexpr std::size_t kProductArgument = 2;

void ShowProblem(const FileProblem& problem, Attribute attribute) {
  // Of a path that is too long, the end says most.
  const std::string_view file = Right(problem.file, kMessageWidth - Length(problem.what) - 1);
  const std::string text = std::string(problem.what).append(" ").append(file);
  // Only the left side is padded: a text of 17 characters gets (51 - 17) / 2 = 17 blanks.
  ShowMessageBox(Blanks((kMessageWidth - Length(text)) / 2) + text, attribute);
}

bool MayEndProgram(ExitKey exit_key, const ExitFlags& flags) {
  // F1 has flag 0. The key must be a function key, since the number 0 of any other would give
  // index -1.
  return flags[FunctionKeyNumber(exit_key.key) - 1];
}

NavCode MenuCycle(ProposalRun& run, const ScreenImage& backdrop) {
  while (true) {
    // Drops keys typed ahead, so that they don't choose from the menu unseen.
    KeyboardFlush();
    const MenuChoice choice = PrintMenu(run.config.texts.menus, run.system.colours);
    ScreenRestore(backdrop);
    if (choice.action == PrintAction::kLeave) return NAV_NONE;

    const auto [problem, exit_key] = Perform(choice, run);
    ScreenRestore(backdrop);
    if (problem) ShowProblem(*problem, run.system.colours.notice);
    // The action ran its course or failed without such a key, so the menu comes again.
    if (!exit_key) continue;
    if (MayEndProgram(exit_key, run.config.exit_flags)) return NavCodeOf(exit_key);
    // A key that may not end the program beeps, and twice in the menu itself.
    if (choice.exit_key) Beep();
    Beep();
  }
}

NavCode Propose(SharedBlock block, const std::string& product) {
  if (const std::string notice = MissingControlNotice(product); !notice.empty()) {
    ClearScreen();
    WriteStandardOutput(notice);
    KeyboardRead();
    return NAV_BACK;
  }
  CursorHide();
  const ScreenImage backdrop = ScreenSave();
  // Loaded apart from the run, because the colour of the notice is needed even when LoadRun fails.
  const SystemSettings system = LoadSystemSettings();
  Result<ProposalRun> run = LoadRun(block, product, system);
  ScreenRestore(backdrop);
  if (run) return MenuCycle(*run, backdrop);
  ShowProblem(run.problem(), system.colours.notice);
  return NAV_BACK;
}

}  // namespace

int RunProposalPrinter(const Arguments& arguments) {
  // Setting the mode clears the screen, and what the last program left is the menu's backdrop.
  if (CurrentVideoMode() != VideoMode::kText) SetVideoMode(VideoMode::kText);
  const std::optional<SharedBlock> block = OpenSharedBlock(arguments, 0);
  if (!block) {
    WriteErrorOutput("KZPRINT is started by KZSHELL, with the address of the client's data.\n");
    return EXIT_FAILURE;
  }
  // Set only once the block is open, as the handler writes NAV_BACK into it.
  OnOutOfMemory([&] {
    block->nav_code() = NAV_BACK;
    WriteErrorOutput("Out of memory\n");
    return EXIT_SUCCESS;
  });
  const std::string product =
      arguments.size() > kProductArgument ? UpperCase(arguments[kProductArgument]) : "";
  block->nav_code() = Propose(*block, product);
  return EXIT_SUCCESS;
}

}  // namespace zarpo::proposal
