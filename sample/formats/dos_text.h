// Text files as the programs expect them.
#pragma once

#include <string>
#include <string_view>

namespace zarpo::sample {

// From UTF-8 with LF to code page 437 with CR LF. A character that the code page lacks is a mistake
// in the source, and stops the program.
std::string DosText(std::string_view text);

}  // namespace zarpo::sample
