// Follow-up questions, asked in a small form beside the answer that calls for them.
#pragma once

#include "frontend/screens/group_windows.h"
#include "frontend/screens/prompts.h"
#include "frontend/screens/visit.h"

namespace zarpo::frontend::screens {

// Asks those of the prompt's follow-ups whose conditions its answer meets, if there are any.
void AskFollowUps(const Visit& visit, GroupWindows& windows, const PromptRecord& answered,
                  GroupColumn column);

}  // namespace zarpo::frontend::screens
