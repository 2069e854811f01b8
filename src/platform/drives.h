// Drives, directories and DOS paths. Each drive is a folder of the host, named after its letter.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"

namespace zarpo {

enum class DriveStatus { kInvalid = -1, kReady = 0, kNotReady = 1 };

// A: and B: always exist, and are not ready while their folder is missing.
DriveStatus ProbeDrive(char letter);

// With its drive, as in C:\ZARPO.
std::string CurrentDirectory();
DosError ChangeDirectory(std::string_view path);

// The ordinary files that match, in order and without their directory. The last name of the
// pattern may hold "?" and "*".
std::vector<std::string> FindFiles(std::string_view pattern);

// Where the host keeps what a DOS path names; the last name need not exist yet. Names match in
// either case and a final dot does not count. Nothing comes back for a path that holds a forbidden
// character, climbs above its drive's root or leads through a missing directory.
std::optional<std::string> HostPath(std::string_view path);

// For the platform layer: the path of the entry of a host folder that has this name in any case.
std::optional<std::string> FindHostEntry(const std::string& folder, const std::string& name);

}  // namespace zarpo
