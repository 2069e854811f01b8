// The editor of the year-by-year tables.
#pragma once

#include "common/shared_block.h"
#include "frontend/screens/group_windows.h"
#include "frontend/screens/prompts.h"

namespace zarpo::frontend::screens {

// Edits the prompt's table, from the client's age up to 100, until Esc. Each value is stored as its
// cell is left. With an age outside 0 to 100 it only beeps.
void table_editor(const SharedBlock& client, Window& help_window, const PromptRecord& prompt,
                  GroupColumn column);

}  // namespace zarpo::frontend::screens
