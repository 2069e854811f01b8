// Asking for the diskette that holds a rate archive.
#pragma once

#include <optional>
#include <string>

#include "calc/boxes.h"

namespace zarpo::calc {

// Unpacks the archive of a rate file, given by its name, from the drive, or else from one that the
// agent names, which then takes the drive's place. Gives the archive's path, or nothing after Esc.
[[nodiscard]] std::optional<std::string> PromptForRateDisk(const std::string& file, char& drive,
                                                           const BoxColours& colours);

}  // namespace zarpo::calc
