/*
 * Runs a form of one letter that switches the monitor type. MonitorFieldCheck runs when the field
 * is accepted: a letter that differs from the settings is either put back with a beep, or changes
 * the settings, the palette and the word shown.
 */
#include "frontend/menu/monitor_screen.h"

#include "frontend/menu/palette.h"

namespace zarpo::frontend::menu {
namespace {

// The field is the first letter of this word.
constexpr Position kWordAt{4, 22};

std::string Word(const ScreenConfig& config) {
  // Both are 10 wide, so that one covers the other.
  return IsColour(config) ? "Color     " : "Monochrome";
}

std::string Letter(const ScreenConfig& config) { return Word(config).substr(0, 1); }

void MonitorFieldCheck(Form& form, Settings& settings) {
  std::string& letter = std::get<std::string>(CurrentField(form).value);
  if (form.last_key == KIT_ACCEPT_FORM || letter == Letter(settings.screen)) return;
  if (letter != "C" && letter != "M") {
    letter = Letter(settings.screen);
    return Beep();
  }
  // Comes first, since the palette and the word are both derived from the settings.
  letter == "C" ? SetColour(settings) : SetMonochrome(settings);
  ApplyPalette(form.window->kit, settings.screen);
  WindowWrite(form.window, kWordAt, Word(settings.screen));
}

}  // namespace

SetupEnd RunMonitorScreen(WindowKit& kit, Settings& settings) {
  SetupFrame frame =
      OpenSetupFrame(kit, {4, 19, 11, 40}, "Press <C> for Color or <M> for Monochrome");
  WindowWrite(frame.window, {1, 13}, "MONITOR SETUP");
  WindowWrite(frame.window, kWordAt, Word(settings.screen));
  Form form = SetupForm(frame);
  // The label's 14 characters from column 8 end just before column 22, where the word stands.
  FormField(form, 0, {kWordAt, "!", Letter(settings.screen)}, "Monitor Type: ", 8);
  form.flags.auto_advance = true;
  form.hooks.on_accepted = [&](Form&) { MonitorFieldCheck(form, settings); };
  return RunSetupForm(form);
}

}  // namespace zarpo::frontend::menu
