// Starting, running and ending programs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"
#include "platform/files.h"

namespace zarpo {

// The words of a command tail, without the program's own name.
using Arguments = std::vector<std::string>;

// The whole of a program's main: joins the host's machine, runs the body and returns its exit code.
// Without a host it says how to start the program instead.
int ProgramMain(int argc, char** argv, int (*body)(const Arguments&));

// Ends the program at once. It is for where no result can be returned, as when memory runs out.
[[noreturn]] void ExitProgram(int exit_code);

// Says how this program ends when memory runs out: `last_words` reports it, with a little memory
// that was put by for the purpose, and returns the exit code.
void OnOutOfMemory(std::function<int()> last_words);

struct Command {
  std::string file;  // A DOS path.
  std::string name;  // What the child is told that it is called; the file when empty.
  // They travel as one command tail, so a text with blanks in it arrives as several words.
  Arguments arguments;
  const LogFile* output = nullptr;  // Takes the child's standard output and error output.
};

struct [[nodiscard]] RunResult {
  int exit_code = -1;  // -1 when the child did not start, or died.
  DosError error = DosError::kNone;
  bool died = false;  // Of a signal, which counts as kNotRunnable.
};

// Runs exactly the named file and waits for it. The current directory is the same afterwards.
RunResult RunProgram(const Command& command);

// The same for a name that may lack ".EXE". It is looked for in the current directory and then
// along the host's PATH. No command interpreter is involved.
RunResult RunCommand(const Command& command);

// Runs a program, whose name may lack ".EXE", in place of this one. Without arguments of its own it
// keeps this program's command tail. Returns only when it fails.
DosError ReplaceProgram(std::string_view name, const Arguments& arguments = {});

// Splits at blanks.
Arguments SplitWords(std::string_view text);

// With one blank between each two.
std::string JoinWords(const Arguments& words);

// For the host: where the program lies that a DOS path names, with or without ".EXE".
std::optional<std::string> FindProgram(std::string_view name);

// For the host: the line that reports the running program's death.
std::string DeathNotice(int signal_number);

}  // namespace zarpo
