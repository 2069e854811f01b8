// The proposal printer: KZPRINT SEGMENT OFFSET PRODUCT.
#pragma once

#include "platform/program.h"

namespace zarpo::proposal {

// Shows its menu until the agent leaves, and puts the key that did it into the NavCode. When it
// cannot start, it says why and leaves NAV_BACK.
int RunProposalPrinter(const Arguments& arguments);

}  // namespace zarpo::proposal
