#include "host/process_family.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

namespace zarpo::host {
namespace {

// The kernel signals the owner of a pipe when its other end closes. Only the host holds that end,
// so however the host goes, the whole process group goes with it.
void HoldLifeline(int read_end) {
  fcntl(read_end, F_SETFD, 0);
  fcntl(read_end, F_SETOWN, -getpid());
  fcntl(read_end, F_SETSIG, SIGKILL);
  fcntl(read_end, F_SETFL, O_ASYNC);
}

void RestoreSignals() {
  for (int number = 1; number < NSIG; ++number) std::signal(number, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

void Redirect(int output, int error_output) {
  const Descriptor nothing(open("/dev/null", O_RDONLY));
  dup2(nothing.number(), STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  dup2(error_output, STDERR_FILENO);
}

std::vector<pid_t> Children() {
  std::ifstream list("/proc/self/task/" + std::to_string(getpid()) + "/children");
  std::vector<pid_t> children;
  for (pid_t child = 0; list >> child;) children.push_back(child);
  return children;
}

// Orphans become the host's children, so this also reaches those that have left the group. Those
// in the host's own session were not started by a program: a library or an earlier exec left them.
void KillStrays() {
  for (bool found = true; found;) {
    found = false;
    for (const pid_t child : Children()) {
      if (getsid(child) == getsid(0) || kill(child, SIGKILL) != 0) continue;
      found = waitpid(child, nullptr, 0) == child;
    }
  }
}

}  // namespace

ProcessFamily::ProcessFamily(const std::function<int()>& body, int output, int error_output) {
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  const Descriptor read_end(ends[0]);
  lifeline_ = Descriptor(ends[1]);
  head_ = fork();
  if (head_ != 0) return;

  setsid();
  HoldLifeline(read_end.number());
  RestoreSignals();
  Redirect(output, error_output);
  _exit(body());
}

ProcessFamily::~ProcessFamily() {
  if (!started()) return;
  // All at once, so that no parent lives to act on the death of its child.
  Signal(SIGKILL);
  // A process that has only just been forked has no group of its own yet.
  if (waitpid(head_, nullptr, WNOHANG) == 0 && kill(head_, SIGKILL) == 0) {
    waitpid(head_, nullptr, 0);
  }
  while (waitpid(-head_, nullptr, 0) > 0) {
  }
  KillStrays();
}

void ProcessFamily::Signal(int number) const { kill(-head_, number); }

std::optional<int> ProcessFamily::Reap() {
  int status = 0;
  for (pid_t ended = 0; (ended = waitpid(-1, &status, WNOHANG)) > 0;) {
    if (ended == head_) return status;
  }
  return std::nullopt;
}

}  // namespace zarpo::host
