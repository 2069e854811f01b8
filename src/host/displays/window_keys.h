// From a window's events to keys.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/keyboard.h"

namespace zarpo::host {

// Ctrl-C.
bool IsInterrupt(const SDL_Event& event);

// Characters come from the desktop's text input, which knows the layout and the dead keys; all else
// comes from the keys themselves.
class WindowKeys {
 public:
  std::vector<Key> Decode(const SDL_Event& event);

 private:
  bool in_chord_ = false;  // The text that follows is only the echo of a key pressed with Alt.
};

}  // namespace zarpo::host
