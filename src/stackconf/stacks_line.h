// The text side of the utility: what an option means, and what it does to a configuration.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarpo::stackconf {

enum class Option { kOne, kTwo, kRestore };

std::optional<Option> ParseOption(std::string_view argument);

// Replaces every line that begins with STACKS by one with this setting, or adds one at the end.
// Every line comes out with CR LF in place of the control codes at its end.
std::string WithStacks(std::string_view configuration, std::string_view setting);

}  // namespace zarpo::stackconf
