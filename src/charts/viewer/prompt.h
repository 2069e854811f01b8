// The line of text above or below a graph on the screen.
#pragma once

#include <string_view>

#include "charts/data/settings.h"
#include "charts/data/view.h"
#include "platform/keyboard.h"

namespace zarpo::charts {

// Shows the title, the hint on the keys, or each in turn, until a key is pressed. The character
// chart has no room for either.
Key PromptForKey(PromptPos prompt_pos, std::string_view title, const View& view);

}  // namespace zarpo::charts
