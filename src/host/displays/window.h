// The display in a window of the desktop.
#pragma once

#include <memory>
#include <string>

#include "host/run.h"

struct SDL_Window;

namespace zarpo::host {

struct CloseWindow {
  void operator()(SDL_Window* window) const;
};

using Window = std::unique_ptr<SDL_Window, CloseWindow>;

// Whether the environment names a desktop. It may still be out of reach.
bool DesktopIsNamed();

// Empty when it fails, and then WindowFailure says why.
[[nodiscard]] Window OpenWindow();
std::string WindowFailure();

// Shows the run until it has ended, and closes the window.
void ShowInWindow(Window window, Run& run);

}  // namespace zarpo::host
