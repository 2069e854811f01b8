/*
 * A thread polls the run's descriptors and posts an SDL event, and the window's thread answers it
 * in Handle and signals back. The thread waits for that signal before it polls again, or the same
 * unread input would flood the queue.
 */
#include "host/displays/run_watcher.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <vector>

#include "platform/machine.h"

namespace zarpo::host {
namespace {

void Watch(const std::stop_token& stop, std::vector<pollfd> watched, int handled) {
  while (!stop.stop_requested()) {
    poll(watched.data(), watched.size(), -1);
    SDL_Event event{.type = SDL_USEREVENT};
    eventfd_t count = 0;
    // An event that was not queued will get no answer, so waiting for one would block.
    if (SDL_PushEvent(&event) == 1) eventfd_read(handled, &count);
  }
}

}  // namespace

RunWatcher::RunWatcher(Run& run) : run_(run), handled_(eventfd(0, EFD_CLOEXEC)) {
  std::vector<pollfd> watched;
  for (const int descriptor : run.Descriptors()) watched.push_back({descriptor, POLLIN});
  thread_ = std::jthread(Watch, std::move(watched), handled_.number());
}

RunWatcher::~RunWatcher() {
  // The stop request must precede both wake-ups, or the thread could go back to sleep; its own
  // destructor then joins it.
  thread_.request_stop();
  // The thread may be blocked in either place.
  RingDoorbell();
  eventfd_write(handled_.number(), 1);
}

void RunWatcher::Handle(const SDL_Event& event) {
  if (event.type != SDL_USEREVENT) return;
  run_.Wait(Clock::now());
  eventfd_write(handled_.number(), 1);
}

}  // namespace zarpo::host
