/*
 * Starts other programs, either as child processes or in place of this one, and keeps the
 * machine's record of the running program in step. Run takes a request through Prepare, which
 * checks it and builds the argument words, then through SpawnAndWait, and afterwards puts back
 * what it saved from the machine. ReplaceProgram shares the same checks but ends in execv.
 * ProgramMain has to attach the machine and store the command tail before the body runs, because
 * the rest relies on both.
 */
#include "platform/program.h"

#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "platform/drives.h"
#include "platform/machine.h"

namespace zarpo {
namespace {

// Without the blank that parts it from the program's name.
constexpr std::size_t kLongestCommandTail = 125;

// A fact about the process, like its environment: it outlasts the program that it was given to.
Arguments command_tail;

// Empty pieces are dropped, so repeated, leading and trailing separators leave no trace: " A  B"
// split at blanks gives "A" and "B".
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    if (end > 0) pieces.emplace_back(text.substr(0, end));
    // The last piece has no separator behind it: for "AB", end is 2 and end + 1 would pass the end
    // of the view, so the step is held to 2.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

std::string BaseName(std::string_view path) {
  return std::string(path.substr(path.rfind('/') + 1));
}

bool IsFile(const std::optional<std::string>& host_path) {
  struct stat status {};
  return host_path && stat(host_path->c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> SearchPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  // A name with a separator or a drive colon already says where the file lies, so PATH does not
  // apply to it.
  if (path == nullptr || name.find_first_of("\\/:") != name.npos) return std::nullopt;
  for (const std::string& folder : Split(path, ':')) {
    for (const std::string& candidate : {name, name + ".EXE"}) {
      std::optional<std::string> found = FindHostEntry(folder, candidate);
      if (folder.starts_with('/') && IsFile(found)) return found;
    }
  }
  return std::nullopt;
}

// What is needed to start a program, once it has been checked.
struct Launch {
  DosError error = DosError::kNone;
  std::string host_path, folder;
  std::vector<std::string> words;

  // The pointers lead into words, so they hold only while this Launch lives and its words are
  // unchanged.
  std::vector<char*> Argv() {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
  }
};

Launch Prepare(const std::optional<std::string>& host_path, const Command& command) {
  const std::optional<std::string> folder = HostPath(".");
  if (!host_path || !folder || access(host_path->c_str(), F_OK) != 0) return {DosError::kNotFound};
  // Joining and then splitting treats the arguments as one line: {"A B", "", "C"} becomes the tail
  // "A B  C", which yields three words.
  const std::string tail = JoinWords(command.arguments);
  if (tail.size() > kLongestCommandTail) return {DosError::kArgumentsTooLong};
  // A zero byte would end the word early for the child, since argv holds C strings.
  if (tail.find('\0') != tail.npos) return {DosError::kInvalid};
  Launch launch{DosError::kNone, *host_path, *folder, SplitWords(tail)};
  launch.words.insert(launch.words.begin(), command.name.empty() ? command.file : command.name);
  return launch;
}

// The file is known to exist, so a missing interpreter or permission means that it cannot run.
DosError StartError(int number) {
  const DosError error = DosErrorFromErrno(number);
  return error == DosError::kNoMemory || error == DosError::kArgumentsTooLong
             ? error
             : DosError::kNotRunnable;
}

RunResult SpawnAndWait(Launch& launch, const LogFile* output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, launch.folder.c_str());
  if (output != nullptr) {
    posix_spawn_file_actions_adddup2(&actions, output->descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output->descriptor(), STDERR_FILENO);
  }
  pid_t child = 0;
  const int failure = posix_spawn(&child, launch.host_path.c_str(), &actions, nullptr,
                                  launch.Argv().data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) return {.error = StartError(failure)};

  int status = 0;
  // A signal may interrupt the wait. Without the retry the child would be reported as not runnable
  // while it still runs.
  if (TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) < 0) return {.error = DosError::kNotRunnable};
  if (WIFEXITED(status)) return {.exit_code = WEXITSTATUS(status)};
  (void)WriteAll(STDERR_FILENO, DeathNotice(WTERMSIG(status)));
  return {.error = DosError::kNotRunnable, .died = true};
}

RunResult Run(const std::optional<std::string>& host_path, const Command& command) {
  Launch launch = Prepare(host_path, command);
  if (Failed(launch.error)) return {.error = launch.error};

  Machine& machine = TheMachine();
  const std::string directory = machine.current_directory.Get();
  const std::string parent = machine.running_program.Get();
  const std::uint16_t first_free_segment = machine.first_free_segment;
  machine.running_program.Set(BaseName(launch.host_path));

  const RunResult result = SpawnAndWait(launch, command.output);

  machine.current_directory.Set(directory);
  // Only now, because DeathNotice, called from SpawnAndWait, reads the child's name from this
  // record.
  machine.running_program.Set(parent);
  machine.first_free_segment = first_free_segment;
  if (result.died) {
    // It had no chance to tidy up, and the next program expects a text screen.
    machine.keyboard.reader_waits = false;
    // SetVideoMode clears the screen even when the mode stays the same, so it is skipped for a
    // child that died in text mode and the screen keeps its contents.
    if (CurrentVideoMode() != VideoMode::kText) SetVideoMode(VideoMode::kText);
  }
  return result;
}

}  // namespace

int ProgramMain(int argc, char** argv, int (*body)(const Arguments&)) {
  if (!AttachMachine()) {
    const std::string name = BaseName(argc > 0 ? argv[0] : "PROGRAM");
    (void)WriteAll(STDERR_FILENO,
                   name + " runs inside the zarpo host. Start the system with ./run,\n" +
                       "or one program with ./run PROGRAM; see ./run --help.\n");
    return EXIT_FAILURE;
  }
  // Even a host that is killed outright leaves no program waiting for a key.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // A file that may grow no further is a failed write like any other.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc > 1) command_tail.assign(argv + 1, argv + argc);
  return body(command_tail);
}

// std::_Exit runs no destructors and no atexit handlers, so whatever must be finished has to be
// done before the call.
void ExitProgram(int exit_code) { std::_Exit(exit_code); }

// The handler can capture nothing, as set_new_handler takes a plain function pointer; hence the
// static variables. A later call replaces the report but keeps the one reserve.
void OnOutOfMemory(std::function<int()> last_words) {
  using Reserve = std::array<char, 65536>;
  static std::unique_ptr<Reserve> reserve = std::make_unique_for_overwrite<Reserve>();
  static std::function<int()> report;
  report = std::move(last_words);
  std::set_new_handler([] {
    // An empty reserve means that memory ran out again during the report itself. Ending here keeps
    // the report from being started over and over.
    if (!reserve) ExitProgram(EXIT_FAILURE);
    reserve.reset();
    ExitProgram(report());
  });
}

RunResult RunProgram(const Command& command) { return Run(HostPath(command.file), command); }

RunResult RunCommand(const Command& command) {
  const std::optional<std::string> nearby = FindProgram(command.file);
  return Run(nearby ? nearby : SearchPath(command.file), command);
}

DosError ReplaceProgram(std::string_view name, const Arguments& arguments) {
  Launch launch = Prepare(
      FindProgram(name),
      {.file = std::string(name), .arguments = arguments.empty() ? command_tail : arguments});
  if (Failed(launch.error)) return launch.error;
  if (chdir(launch.folder.c_str()) != 0) return DosError::kNotFound;

  MappedText& running = TheMachine().running_program;
  const std::string self = running.Get();
  // Must happen before execv, since nothing here runs after it succeeds; a failure puts the old
  // name back.
  running.Set(BaseName(launch.host_path));
  execv(launch.host_path.c_str(), launch.Argv().data());
  // Read before Set, whose own work could change errno.
  const DosError error = StartError(errno);
  running.Set(self);
  return error;
}

Arguments SplitWords(std::string_view text) { return Split(text, ' '); }

std::string JoinWords(const Arguments& words) {
  std::string text;
  for (const std::string& word : words) text += ' ' + word;
  return text.erase(0, 1);
}

// The bare name is tried first, so a regular file EDIT wins over EDIT.EXE, while a directory EDIT
// is passed over.
std::optional<std::string> FindProgram(std::string_view name) {
  for (const char* type : {"", ".EXE"}) {
    std::optional<std::string> host_path = HostPath(std::string(name) + type);
    if (IsFile(host_path)) return host_path;
  }
  return std::nullopt;
}

std::string DeathNotice(int signal_number) {
  return "zarpo: " + TheMachine().running_program.Get() + " died of signal " +
         std::to_string(signal_number) + " (" + strsignal(signal_number) + ")\n";
}

}  // namespace zarpo
