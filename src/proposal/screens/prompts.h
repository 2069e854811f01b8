// What is asked before an export. Both put the screen back.
#pragma once

#include <optional>
#include <string>

#include "proposal/config/colours.h"
#include "proposal/kzprint.h"

namespace zarpo::proposal {

struct FileNameAnswer {
  std::optional<std::string> name;  // Nothing when the agent cancelled.
  ExitKey exit_key;
};

FileNameAnswer AskFileName(std::string proposed, const PrintColours& colours);

// Gives the name up to its first blank. For drive A: or B:, it waits for a key first.
std::string AskForDiskette(const std::string& name, const PrintColours& colours);

}  // namespace zarpo::proposal
