// ZIP archives, in which rate files may be shipped.
#pragma once

#include <map>
#include <string>

namespace zarpo::sample {

// From the bytes of each member by its name. The same members always give the same archive.
std::string ZipArchive(const std::map<std::string, std::string>& members);

}  // namespace zarpo::sample
