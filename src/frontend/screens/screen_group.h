// A screen group: up to 30 prompts in two columns, behind one function key.
#pragma once

#include <optional>

#include "frontend/screens/group_windows.h"
#include "frontend/screens/visit.h"

namespace zarpo::frontend::screens {

// Each answer is stored as it is accepted. Gives the key to act on next, or nothing when the
// prompts cannot be read. Going back to the product menu by Esc ends the program from inside.
[[nodiscard]] std::optional<Key> run_screen_group(Visit& visit, GroupWindows& windows,
                                                  Key group_key);

}  // namespace zarpo::frontend::screens
