// The PC's beep, for the window.
#pragma once

#include <SDL.h>

#include "host/deadline.h"

namespace zarpo::host {

// An open sound device keeps the processor awake, so it is only held around a beep. A computer
// without one stays silent.
class Speaker {
 public:
  Speaker() = default;
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker() { Release(); }

  // Call it a few times a second.
  void Update(bool beep);

 private:
  void Release();

  SDL_AudioDeviceID device_ = 0;
  bool missing_ = false;
  Clock::time_point last_beep_;
};

}  // namespace zarpo::host
