// pkunzip, which unpacks the rate archives.
#pragma once

#include "platform/program.h"

namespace zarpo::host {

// The arguments are "-o", the archive and the directory, as DOS paths. Each member is written whole
// or not at all, and by its base name, so nothing lands outside the directory. Gives 0 when every
// member was written, 1 when something was not, and 2 for other arguments.
int RunExtractor(const Arguments& arguments);

}  // namespace zarpo::host
