// The modifiers are the prompts behind F3, their follow-ups and the year-by-year tables.
#pragma once

#include "common/shared_block.h"
#include "frontend/screens/product_files.h"
#include "frontend/screens/visit.h"

namespace zarpo::frontend::screens {

// Gives the prompts their defaults and empties the tables.
void reset_modifiers(const ProductFiles& product, const SharedBlock& client);

// Asks first, and goes back to the default columns too. Tells whether the answer was yes. It leaves
// F6 lit on the bar.
[[nodiscard]] bool clear_modifiers(Visit& visit);

}  // namespace zarpo::frontend::screens
