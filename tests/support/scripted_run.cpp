/*
 * Writes the script to a scratch folder, runs the host on it through Process and gathers the
 * status, both outputs and the files left in its directory.
 */
#include "tests/support/scripted_run.h"

#include <csignal>

namespace zarpo::test {

namespace fs = std::filesystem;

ScriptedRun RunScript(const DrivesFolder& drives, std::string_view script,
                      const std::vector<std::string>& words, std::chrono::milliseconds time_limit) {
  const DrivesFolder scratch;
  const fs::path script_file = scratch.root() / "script", directory = scratch.Path("");
  WriteHostFile(script_file, script);
  std::vector<std::string> command = {kHostProgram, "--drives", drives.root(), "--script",
                                      script_file,  "--date",   "1991-03-07"};
  command.insert(command.end(), words.begin(), words.end());

  Process host(command, directory);
  ScriptedRun run{host.Wait(time_limit).value_or(ScriptedRun::kTimedOut)};
  // The host must be gone before its outputs and files are read, or they could still change. The
  // status stays kTimedOut, whatever this second wait returns.
  if (run.status == ScriptedRun::kTimedOut) {
    kill(host.id(), SIGTERM);
    host.Wait();
  }
  run.output = host.Output();
  run.error_output = host.ErrorOutput();
  for (const fs::directory_entry& file : fs::directory_iterator(directory)) {
    run.captures[file.path().filename()] = ReadHostFile(file);
  }
  return run;
}

}  // namespace zarpo::test
