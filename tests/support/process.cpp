/*
 * Starts a Linux program with its outputs caught in two memory files, which can be read while it
 * runs and after it has ended. Wait polls for the end and keeps the result in status_, so later
 * calls return it at once. The destructor relies on that to leave an ended process alone.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "tests/support/drives_folder.h"

namespace zarpo::test {
namespace {

using namespace std::chrono_literals;

// Opening it through /proc starts at the beginning and leaves the position at which the child
// writes untouched.
std::string Contents(const Descriptor& file) {
  return ReadHostFile("/proc/self/fd/" + std::to_string(file.number()));
}

}  // namespace

Process::Process(std::vector<std::string> words, const std::filesystem::path& directory)
    : output_(memfd_create("output", MFD_CLOEXEC)),
      error_output_(memfd_create("errors", MFD_CLOEXEC)) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  id_ = fork();
  if (id_ < 0) std::abort();
  if (id_ > 0) return;

  prctl(PR_SET_PDEATHSIG, SIGTERM);
  dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
  dup2(output_.number(), STDOUT_FILENO);
  dup2(error_output_.number(), STDERR_FILENO);
  if (chdir(directory.c_str()) == 0) execvp(argv[0], argv.data());
  // Reached only when chdir or execvp failed. The message lands in ErrorOutput, and 127 is what a
  // shell returns for a command not found.
  std::perror(argv[0]);
  _exit(127);
}

Process::~Process() {
  // SIGTERM gets five seconds before SIGKILL follows.
  for (const int signal : {SIGTERM, SIGKILL}) {
    if (!status_) kill(id_, signal);
    Wait(5s);
  }
}

std::optional<int> Process::Wait(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!status_ && std::chrono::steady_clock::now() < deadline) {
    if (int status = 0; waitpid(id_, &status, WNOHANG) == id_) {
      // A program killed by SIGKILL gives -9.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    } else {
      std::this_thread::sleep_for(1ms);
    }
  }
  return status_;
}

std::string Process::Output() const { return Contents(output_); }

std::string Process::ErrorOutput() const { return Contents(error_output_); }

}  // namespace zarpo::test
