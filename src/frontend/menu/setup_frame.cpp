/*
 * Gives the setup screens their shared look and their way of ending. OpenSetupFrame puts up the
 * bars and the box, SetupForm makes a form in that box, and RunSetupForm runs it and tells from
 * the last key how the user left.
 */
#include "frontend/menu/setup_frame.h"

#include "common/windows/boxes.h"
#include "frontend/menu/palette.h"

namespace zarpo::frontend::menu {
namespace {

Window OpenBar(WindowKit& kit, int row) {
  return BarWindowOpen(kit, {row, 0, 1, kScreenColumns}, kBarSlot);
}

// The form sees one and the same accept key for all three, and other keys pass unchanged.
Key SetupKeyFilter(Key key) {
  return key == kKeyAltF1 || key == kKeyPgDn || key == kKeyF10 ? KIT_ACCEPT_FORM : key;
}

}  // namespace

SetupFrame OpenSetupFrame(WindowKit& kit, Rect inside, std::string_view hint) {
  SetupFrame frame{OpenHintBar(kit), OpenBar(kit, 0), OpenBox(kit, inside, kSetupSlot)};
  ShowHint(frame.hint_bar, hint);
  WindowWrite(frame.title_bar, {0, 1},
              "Setup Module      Press Alt-F1 to Save and Return to Main Menu      F10=Exit");
  return frame;
}

Window OpenHintBar(WindowKit& kit) { return OpenBar(kit, kScreenRows - 1); }

// Cleared first, or the end of a longer hint would remain behind a shorter one.
void ShowHint(Window& hint_bar, std::string_view hint) {
  WindowClear(hint_bar);
  WindowWrite(hint_bar, {0, 1}, hint);
}

Form SetupForm(SetupFrame& frame) { return {frame.window, {kSetupSlot, kValueSlot, kEditedSlot}}; }

SetupEnd RunSetupForm(Form& form) {
  Key pressed = 0;
  // The key is noted before it is filtered, since after that F10 could not be told from Alt-F1 or
  // PgDn.
  form.hooks.key_source = [&](Form&) {
    pressed = KeyboardRead(form.window->kit);
    return SetupKeyFilter(pressed);
  };
  FormRun(form);
  return pressed == kKeyF10 ? SetupEnd::kQuit : SetupEnd::kBackToMenu;
}

}  // namespace zarpo::frontend::menu
