// Lets the window sleep in SDL, which cannot wait on descriptors, and still hear from the run.
#pragma once

#include <SDL.h>

#include <thread>

#include "host/run.h"

namespace zarpo::host {

// Its thread does nothing but poll, and post an event when the run has work.
class RunWatcher {
 public:
  explicit RunWatcher(Run& run);
  ~RunWatcher();

  // If the event is this watcher's, lets the run do its work.
  void Handle(const SDL_Event& event);

 private:
  Run& run_;
  Descriptor handled_;
  std::jthread thread_;
};

}  // namespace zarpo::host
