/*
 * Runs a queue of programs one after another and turns their signals, output and exits into one
 * final status. Wait is the hub: it polls the descriptors, and a SIGCHLD leads through OnSignal
 * and Reap to OnProgramEnd, which starts the next program or calls Stop. The front of commands_ is
 * the current program. It stays there when the run is stopped or the last program never started,
 * which is how cut_short knows.
 */
#include "host/run.h"

#include <poll.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "host/report.h"
#include "platform/code_page.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/machine.h"

namespace zarpo::host {
namespace {

constexpr std::string_view kHomeDirectory = "C:\\ZARPO";

// A program's name, split after its directory.
struct ProgramPath {
  std::string directory, name;
};

std::string InCodePage(const std::string& word) { return FromUtf8(word).value_or(word); }

ProgramPath SplitPath(const std::string& path) {
  // Without a separator find_last_of gives npos, and adding 1 wraps it to 0, so the whole word is
  // the name. "C:\GAMES\X.EXE" splits into "C:\GAMES\" and "X.EXE".
  const std::size_t name_start = path.find_last_of("\\/:") + 1;
  return {InCodePage(path.substr(0, name_start)), InCodePage(path.substr(name_start))};
}

// Returns only when it fails, with the exit status.
int BecomeProgram(const Arguments& command) {
  const auto [directory, name] = SplitPath(command.front());
  Arguments arguments(command.begin() + 1, command.end());
  for (std::string& argument : arguments) argument = InCodePage(argument);

  DosError error = ChangeDirectory(directory);
  if (!Failed(error)) error = ReplaceProgram(name, arguments);
  const char* reason = error == DosError::kNotFound           ? "there is no such program"
                       : error == DosError::kArgumentsTooLong ? "its arguments are too long"
                                                              : "it cannot be executed";
  Complain("cannot start " + command.front() + ": " + reason);
  return error == DosError::kNotFound ? kStatusNotFound : kStatusCannotRun;
}

bool IsShell(const Arguments& command) {
  const std::string name = SplitPath(command.front()).name;
  return strcasecmp(name.c_str(), "KZSHELL") == 0 || strcasecmp(name.c_str(), "KZSHELL.EXE") == 0;
}

std::string ShellLog() {
  std::string log = TextToUtf8(ReadFile(std::string(kHomeDirectory) + "\\KZSHELL.ERR").bytes);
  std::erase_if(log, [](char character) { return character == '\r' || character == '\0'; });
  // For a log of nothing but newlines the search gives npos, which erases everything, so the
  // caller sees an empty log and adds no line.
  return log.erase(0, log.find_first_not_of('\n'));
}

}  // namespace

Run::Run(const Arguments& command)
    : commands_{command}, first_free_segment_(TheMachine().first_free_segment) {
  if (command.empty()) commands_ = {Arguments{"KZLOGO"}, Arguments{"KZSHELL"}};
  StartNextProgram();
}

void Run::StartNextProgram() {
  // The program before may have died without tidying up.
  Machine& machine = TheMachine();
  machine.current_directory.Set(kHomeDirectory);
  machine.first_free_segment = first_free_segment_;
  machine.keyboard.reader_waits = false;
  // Emptied so that OnProgramEnd can tell a program that started from one that never did.
  machine.running_program.Set("");

  family_.emplace([&] { return BecomeProgram(commands_.front()); }, output_.inlet(),
                  error_output_.inlet());
  if (!family_->started()) {
    Stop(kStatusCannotRun, "cannot start a process: " + std::string(std::strerror(errno)));
  }
}

std::array<int, 4> Run::Descriptors() const {
  // Wait unpacks these by position, so the order must be the same in both.
  return {DoorbellDescriptor(), output_.outlet(), error_output_.outlet(), signals_.number()};
}

bool Run::Wait(Deadline deadline, int input) {
  const auto [doorbell, output, error_output, signals] = Descriptors();
  // The revents start at zero, so a poll that times out or is interrupted leads to no work. An
  // input of -1 is skipped by poll.
  pollfd watched[] = {{doorbell, POLLIN},
                      {output, POLLIN},
                      {error_output, POLLIN},
                      {signals, POLLIN},
                      {input, POLLIN}};
  poll(watched, std::size(watched), MillisecondsUntil(deadline));
  const auto& [rang, printed, printed_error, signalled, typed] = watched;
  if (rang.revents != 0) AnswerDoorbell();
  if (printed.revents != 0) output_.Collect();
  if (printed_error.revents != 0) error_output_.Collect();
  // One wake-up may stand for several signals. Once Stop has run, family_ is empty and OnSignal
  // must not use it, so the loop ends there.
  while (signalled.revents != 0 && !ended()) {
    const std::optional<int> number = TakeSignal(signals_);
    if (!number) break;
    OnSignal(*number);
  }
  return typed.revents != 0;
}

void Run::OnSignal(int number) {
  if (number == SIGCHLD) {
    if (const std::optional<int> wait_status = family_->Reap()) OnProgramEnd(*wait_status);
  } else if (number == SIGTSTP) {
    // The family has a session of its own, so the terminal's Ctrl-Z does not reach it. It must be
    // stopped before suspend_, during which the host itself stands still.
    family_->Signal(SIGSTOP);
    suspend_();
    family_->Signal(SIGCONT);
  } else if (number != SIGWINCH) {  // That one only has to wake the display.
    Stop(StatusOfSignal(number));
  }
}

void Run::OnProgramEnd(int wait_status) {
  family_.reset();
  const bool died = WIFSIGNALED(wait_status);
  const int status = died ? StatusOfSignal(WTERMSIG(wait_status)) : WEXITSTATUS(wait_status);
  if (died) error_output_.AddLine(DeathNotice(WTERMSIG(wait_status)));
  const bool started = !TheMachine().running_program.Get().empty();
  // Only the last program ends the run by failing to start, for the logo has the shell behind it.
  // The command stays in the queue, which makes cut_short true.
  if (!started && commands_.size() == 1) return Stop(status);
  if (status != 0 && IsShell(commands_.front())) {
    const std::string log = ShellLog();
    if (!log.empty()) error_output_.AddLine("zarpo: KZSHELL.ERR says:\n" + log);
  }
  // The logo is only a courtesy: whatever becomes of it, the shell follows.
  commands_.pop_front();
  if (commands_.empty()) return Stop(status);
  StartNextProgram();
}

void Run::Stop(int status, const std::string& complaint) {
  family_.reset();
  status_ = status;
  if (!complaint.empty()) error_output_.AddLine("zarpo: " + complaint);
}

void Run::RepeatOutput() {
  output_.RepeatOn(STDOUT_FILENO);
  error_output_.RepeatOn(STDERR_FILENO);
}

}  // namespace zarpo::host
