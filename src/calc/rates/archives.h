// Rate files that come packed: unpacking them for one run, and clearing them away after it.
#pragma once

#include <string>
#include <vector>

namespace zarpo::calc {

constexpr char kRateDirectory[] = "rfdata\\";

// The path up to its first dot, and ".zip".
std::string ArchivePath(const std::string& path);

// Has the extractor unpack an archive into the rate directory, in the room that the reserve file
// kept for it. False when there is no such archive; whether the extractor worked is only logged.
bool ExtractRateZip(const std::string& archive);

// Removes what was unpacked for these rate files and rebuilds the reserve file. Failures are only
// logged.
void ReleaseRateWork(const std::vector<std::string>& rate_paths);

}  // namespace zarpo::calc
