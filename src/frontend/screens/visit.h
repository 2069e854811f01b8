// One run of the input screens: what every action behind a function key works on.
#pragma once

#include "common/shared_block.h"
#include "common/shell_link.h"
#include "common/windows/window.h"
#include "frontend/screens/fkey_bar.h"
#include "frontend/screens/product_files.h"

namespace zarpo::frontend::screens {

struct Visit {
  SharedBlock client;
  ShellLink link;
  const ProductFiles& file_var;
  WindowKit& kit;
  FKeyBar bar;
  bool agent_state_pending = false;  // The next screen group is to start from the agent's state.
};

}  // namespace zarpo::frontend::screens
