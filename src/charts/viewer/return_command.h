// The way back to the program that asked for the graph.
#pragma once

#include <string_view>

namespace zarpo::charts {

// A command that begins with a backslash is "directory,program" or a program alone, and takes this
// program's place; so does any command in compare mode. Another one is run and waited for, and one
// of two characters or fewer means none. Returns whether all went well.
[[nodiscard]] bool RunReturnCommand(std::string_view command, bool compare_mode);

}  // namespace zarpo::charts
