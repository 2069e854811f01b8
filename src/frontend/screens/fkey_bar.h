// The window behind all others, whose two bottom rows name the function keys.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/fkey_record.h"
#include "common/windows/window.h"
#include "platform/files.h"

namespace zarpo::frontend::screens {

using FKeyLabels = std::array<std::string, kFunctionKeys>;

struct FKeyBar {
  FKeyLabels labels;
  Window window;
};

// A failure is logged.
[[nodiscard]] std::optional<FKeyLabels> LoadFKeyLabels(const LogFile& log);

[[nodiscard]] FKeyBar draw_fkey_bar(WindowKit& kit, const FKeyLabels& labels);

// Lights the label of this key, if it is a function key, and no other.
void highlight_fkey(FKeyBar& bar, Key key);

}  // namespace zarpo::frontend::screens
