// What the two live displays share: when to draw, the beep and the keyboard.
#pragma once

#include "host/deadline.h"
#include "platform/keyboard.h"

namespace zarpo::host {

// A screen is drawn at once when its program waits for a key, and then left alone. That of a busy
// program is drawn on a timer, so a quick answer to a key is never seen half done.
class FramePacer {
 public:
  // Ask after everything that wakes the display, and draw if the answer is yes.
  bool FrameIsDue();

  // When to ask again even if nothing happens.
  Deadline next_frame() const { return next_frame_; }

 private:
  Deadline next_frame_;
};

// Whether a program has beeped since the last call.
bool TakeBeep();

// As on a PC, a key that finds the queue full is lost with a beep.
void TypeKey(Key key);

}  // namespace zarpo::host
