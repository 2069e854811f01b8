/*
 * Opens the setup screens, either on request or as an answer to the first-run questions. Both ways
 * go through RunSetupScreen, which asks for confirmation of F10, so a kQuit that comes out of here
 * can be acted on without asking again. The questions report kBackToMenu when there is nothing to
 * ask or the user declines, and the menu then goes on.
 */
#include "frontend/menu/setup.h"

#include <initializer_list>

#include "common/text.h"
#include "common/windows/boxes.h"
#include "frontend/menu/agent_screen.h"
#include "frontend/menu/monitor_screen.h"
#include "frontend/menu/palette.h"

namespace zarpo::frontend::menu {
namespace {

SetupEnd RunScreenOnce(Setup& setup, SetupKind kind) {
  if (kind == SetupKind::kAgent) return RunAgentScreen(setup.kit, setup.settings);
  if (kind == SetupKind::kMonitor) return RunMonitorScreen(setup.kit, setup.settings);
  return RunPrinterScreen(setup.kit, setup.settings, setup.printers);
}

struct QuestionLine {
  Position at;
  std::string_view text;
};

bool Ask(WindowKit& kit, std::initializer_list<QuestionLine> lines) {
  Window window = BarWindowOpen(kit, {5, 10, 5, 60}, kQuestionSlot);
  WindowBorder(window, kQuestionBorderSlot);
  for (const QuestionLine& line : lines) WindowWrite(window, line.at, line.text);
  return ReadYesOrNo(kit, OtherKeys::kIgnore);
}

SetupEnd OfferAgentScreen(Setup& setup) {
  constexpr int kLastNameWidth = 32;
  // A last name never filled in is exactly 32 blanks, so one typed character is enough to stop the
  // question.
  if (setup.settings.agent.last_name != Blanks(kLastNameWidth)) return SetupEnd::kBackToMenu;
  const bool wanted = Ask(setup.kit, {{{1, 9}, "You have not entered your AGENT information"},
                                      {{3, 15}, "Do you wish to do so now (Y/N) ?"}});
  return wanted ? RunSetupScreen(setup, SetupKind::kAgent) : SetupEnd::kBackToMenu;
}

SetupEnd OfferPrinterScreen(Setup& setup) {
  if (setup.settings.screen.printer_type != PrinterType::kNotChosen) return SetupEnd::kBackToMenu;
  // Saved before the question is put, so answering No, or leaving the screen without saving, still
  // leaves a printer chosen.
  SetDefaultPrinter(setup.settings);
  const bool wanted = Ask(setup.kit, {{{1, 9}, "The default printer setup is HP-Laserjet in"},
                                      {{2, 9}, "STANDARD print mode on LPT1. Do you wish to"},
                                      {{3, 9}, "change these selections (Y/N) ?"}});
  return wanted ? RunSetupScreen(setup, SetupKind::kPrinter) : SetupEnd::kBackToMenu;
}

}  // namespace

SetupEnd RunSetupScreen(Setup& setup, SetupKind kind) {
  // A refused exit runs the whole screen again from its start. The printer list lives in setup and
  // so survives from one run to the next.
  while (RunScreenOnce(setup, kind) == SetupEnd::kQuit) {
    if (ShowExitBox(setup.kit, setup.settings.screen.monitor_type)) return SetupEnd::kQuit;
  }
  return SetupEnd::kBackToMenu;
}

SetupEnd AskFirstRunQuestions(Setup& setup) {
  // Without an agent file neither question is asked, not even the one about the printer.
  if (!setup.settings.has_agent_file) return SetupEnd::kBackToMenu;
  // A confirmed exit from the agent screen skips the printer question.
  return OfferAgentScreen(setup) == SetupEnd::kQuit ? SetupEnd::kQuit : OfferPrinterScreen(setup);
}

}  // namespace zarpo::frontend::menu
