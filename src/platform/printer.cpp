#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/drives.h"
#include "platform/files.h"
#include "platform/machine.h"

namespace zarpo {
namespace {

constexpr int kPorts = 3;

std::string PortName(int port) { return "LPT" + std::to_string(port); }

std::optional<int> NamedPort(std::string_view device) {
  if (device.ends_with(':')) device.remove_suffix(1);
  for (int port = 1; port <= kPorts; ++port) {
    if (strcasecmp(std::string(device).c_str(), PortName(port).c_str()) == 0) return port;
  }
  return std::nullopt;
}

// The host's file, device or "|command" behind a port.
std::string TargetOf(int port) {
  const std::string chosen = TheMachine().printer_target.Get();
  if (port == 1 && !chosen.empty()) return chosen;
  return TheMachine().drives_folder.Get() + '/' + PortName(port) + ".PRN";
}

// Opening never blocks, as it would on a pipe that nobody reads; writing does.
Descriptor OpenForAppending(const std::string& host_path, int flags) {
  Descriptor file(
      open(host_path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | flags, 0666));
  if (file) fcntl(file.number(), F_SETFL, O_APPEND);
  return file;
}

}  // namespace

int PrinterPort(std::string_view device) { return NamedPort(device).value_or(1); }

bool PrinterStatus(int port) {
  const std::string target = TargetOf(port);
  if (target.starts_with('|')) return true;
  struct stat status {};
  if (stat(target.c_str(), &status) != 0) {
    return errno == ENOENT && access(target.substr(0, target.rfind('/') + 1).c_str(), W_OK) == 0;
  }
  // Opening and closing a named pipe would tell its reader that the job is over.
  if (S_ISFIFO(status.st_mode)) return access(target.c_str(), W_OK) == 0;
  return static_cast<bool>(OpenForAppending(target, 0));
}

PrinterChannel::PrinterChannel(std::string_view device) {
  if (const std::optional<int> port = NamedPort(device)) {
    const std::string target = TargetOf(*port);
    if (target.starts_with('|')) {
      OpenSpooler(target.substr(1));
    } else {
      device_ = OpenForAppending(target, O_CREAT);
    }
  } else if (const auto file = HostPath(device); file && !Failed(WriteFile(device, ""))) {
    device_ = OpenForAppending(*file, 0);
  }
  failed_ = !device_;
}

// The command is the user's own, from the host's command line, so it may use all of the shell.
void PrinterChannel::OpenSpooler(const std::string& command) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  const Descriptor read_end(ends[0]);
  Descriptor write_end(ends[1]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, read_end.number(), STDIN_FILENO);
  const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
  if (posix_spawn(&spooler_, "/bin/sh", &actions, nullptr, const_cast<char**>(argv), environ) ==
      0) {
    device_ = std::move(write_end);
  }
  posix_spawn_file_actions_destroy(&actions);
}

void PrinterChannel::Write(std::string_view text) {
  for (const char character : text) {
    if (character == '\r' || character == '\n' || character == '\f') column_ = 0;
    if (static_cast<unsigned char>(character) >= ' ') {
      if (line_width_ != kUnlimitedWidth && column_ >= line_width_) {
        pending_ += "\r\n";
        column_ = 0;
      }
      ++column_;
    }
    pending_ += character;
  }
}

bool PrinterChannel::Flush() {
  // A spooler that has gone is a failed write, not the end of this program.
  const auto handler = std::signal(SIGPIPE, SIG_IGN);
  failed_ = failed_ || !WriteAll(device_.number(), pending_);
  std::signal(SIGPIPE, handler);
  pending_.clear();
  return !failed_;
}

bool PrinterChannel::Close() {
  (void)Flush();
  if (!device_.Close()) failed_ = true;
  if (const pid_t spooler = std::exchange(spooler_, 0); spooler != 0) {
    int status = 0;
    if (TEMP_FAILURE_RETRY(waitpid(spooler, &status, 0)) < 0 || status != 0) failed_ = true;
  }
  return !failed_;
}

}  // namespace zarpo
