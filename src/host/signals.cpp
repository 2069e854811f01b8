/*
 * Blocks signals so that they wait to be read with TakeSignal instead of interrupting the host.
 * HeldSignals is the one list for both the blocking and the descriptor, so the two cannot differ.
 */
#include "host/signals.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace zarpo::host {
namespace {

sigset_t SetOf(std::initializer_list<int> numbers) {
  sigset_t set;
  sigemptyset(&set);
  for (const int number : numbers) sigaddset(&set, number);
  return set;
}

sigset_t HeldSignals() {
  return SetOf({SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU,
                SIGXFSZ, SIGCHLD, SIGTSTP, SIGWINCH});
}

}  // namespace

void HoldSignals() {
  // If it were inherited as ignored, no exit status could be collected.
  std::signal(SIGCHLD, SIG_DFL);
  const sigset_t held = HeldSignals();
  pthread_sigmask(SIG_BLOCK, &held, nullptr);
}

Descriptor WatchSignals() {
  // Blocking comes first: a signal that is not blocked takes its usual effect instead of waiting
  // for the descriptor.
  HoldSignals();
  const sigset_t held = HeldSignals();
  return Descriptor(signalfd(-1, &held, SFD_NONBLOCK | SFD_CLOEXEC));
}

std::optional<int> TakeSignal(const Descriptor& signals) {
  signalfd_siginfo signal;
  if (read(signals.number(), &signal, sizeof signal) != sizeof signal) return std::nullopt;
  return static_cast<int>(signal.ssi_signo);
}

void SuspendHost() {
  const sigset_t stop = SetOf({SIGTSTP});
  pthread_sigmask(SIG_UNBLOCK, &stop, nullptr);
  // While blocked, SIGTSTP would only stay pending, so it is let through around this call, which
  // returns once the host is continued.
  std::raise(SIGTSTP);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
}

}  // namespace zarpo::host
