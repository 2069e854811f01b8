/*
 * Starts the program named by the return command, after changing to its directory if one is given.
 * A failed change returns at once, before anything is started.
 */
#include "charts/viewer/return_command.h"

#include "common/text.h"
#include "platform/drives.h"
#include "platform/program.h"

namespace zarpo::charts {

bool RunReturnCommand(std::string_view command, bool compare_mode) {
  if (command.size() <= 2) return true;
  const bool from_root = command.starts_with('\\');
  // "\APPS,MENU X" gives the directory "\APPS" and leaves "MENU X". Without a comma the two are
  // equal, and the directory stays as it is.
  if (const std::string_view directory = UpTo(command, ','); from_root && directory != command) {
    if (Failed(ChangeDirectory(directory))) return false;
    command.remove_prefix(directory.size() + 1);
  }
  const Arguments words = SplitWords(command);
  if (words.empty()) return true;
  const Arguments arguments(words.begin() + 1, words.end());
  if (from_root || compare_mode) return !Failed(ReplaceProgram(words[0], arguments));
  return !Failed(RunCommand({.file = words[0], .arguments = arguments}).error);
}

}  // namespace zarpo::charts
