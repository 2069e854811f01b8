// What the items of the menu do.
#pragma once

#include "proposal/result.h"
#include "proposal/run.h"
#include "proposal/screens/menu.h"

namespace zarpo::proposal {

struct [[nodiscard]] ActionOutcome {
  MaybeProblem problem;
  ExitKey exit_key;  // Of a screen of the action.
};

// Leaves the screen for the caller to restore. Does not return when it starts the graph program.
ActionOutcome Perform(const MenuChoice& choice, ProposalRun& run);

}  // namespace zarpo::proposal
