// What the three setup screens have in common.
#pragma once

#include <string_view>

#include "common/windows/form.h"
#include "common/windows/window.h"

namespace zarpo::frontend::menu {

// How a setup screen was left: kQuit is F10.
enum class SetupEnd { kBackToMenu, kQuit };

struct SetupFrame {
  Window hint_bar, title_bar, window;
};

[[nodiscard]] SetupFrame OpenSetupFrame(WindowKit& kit, Rect inside, std::string_view hint);

// The bar on the bottom row.
[[nodiscard]] Window OpenHintBar(WindowKit& kit);
void ShowHint(Window& hint_bar, std::string_view hint);

// A form in the colours of the setup.
Form SetupForm(SetupFrame& frame);

// Alt-F1, PgDn and F10 accept the current field and end the form.
SetupEnd RunSetupForm(Form& form);

}  // namespace zarpo::frontend::menu
