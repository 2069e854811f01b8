// The names by which a script presses keys.
#pragma once

#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace zarpo::host {

std::optional<Key> KeyNamed(std::string_view name);

}  // namespace zarpo::host
