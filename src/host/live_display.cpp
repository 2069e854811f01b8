/*
 * Times the drawing of a live display, and carries beeps and typed keys between it and the
 * machine.
 */
#include "host/live_display.h"

#include "platform/machine.h"

namespace zarpo::host {

bool FramePacer::FrameIsDue() {
  constexpr std::chrono::milliseconds kFrameTime{30};
  if (IsWaitingForKey()) {
    next_frame_.reset();
    return true;
  }
  const Clock::time_point now = Clock::now();
  const bool due = next_frame_ && now >= *next_frame_;
  // The first call for a busy program only starts the timer; a frame is due 30 ms later.
  if (due || !next_frame_) next_frame_ = now + kFrameTime;
  return due;
}

// Reading and clearing in one step loses no beep that comes in between; several count as one.
bool TakeBeep() { return TheMachine().video.beeps.exchange(0) != 0; }

void TypeKey(Key key) {
  if (!PushKey(key)) Beep();
}

}  // namespace zarpo::host
