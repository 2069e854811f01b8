// The display that is a file: keys to press and screens to save.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/run.h"
#include "platform/keyboard.h"

namespace zarpo::host {

// One key or one capture; a line may make several.
struct ScriptStep {
  enum class Kind { kKey, kScreen, kPicture };

  Kind kind = Kind::kKey;
  Key key = 0;
  std::string file;
  int line = 0;
};

struct Script {
  std::string path;
  std::vector<ScriptStep> steps;
};

// Complains of the first line that is wrong.
[[nodiscard]] std::optional<Script> LoadScript(const std::string& path);

// Takes each step when a program waits for a key, and returns when the run has ended.
void PlayScript(const Script& script, Run& run);

}  // namespace zarpo::host
