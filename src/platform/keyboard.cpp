#include "platform/keyboard.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/machine.h"

namespace zarpo {
namespace {

using Clock = std::chrono::steady_clock;

KeyQueue& Queue() { return TheMachine().keyboard; }

bool IsEmpty(const KeyQueue& queue) { return queue.read == queue.written; }

Key Front(const KeyQueue& queue) { return queue.keys[queue.read % queue.keys.size()]; }

// std::atomic's own wait and notify only reach the threads of one process.
void SleepWhileEmpty(KeyQueue& queue, const timespec* limit) {
  syscall(SYS_futex, &queue.written, FUTEX_WAIT, queue.read.load(), limit, nullptr, 0);
}

void WakeReader(KeyQueue& queue) {
  syscall(SYS_futex, &queue.written, FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
}

void WaitForKey(std::optional<Clock::time_point> deadline) {
  KeyQueue& queue = Queue();
  if (!IsEmpty(queue)) return;
  queue.reader_waits = true;
  RingDoorbell();
  while (IsEmpty(queue)) {
    if (!deadline) {
      SleepWhileEmpty(queue, nullptr);
      continue;
    }
    const auto left = std::chrono::nanoseconds(*deadline - Clock::now()).count();
    if (left <= 0) break;
    const timespec limit{left / std::nano::den, left % std::nano::den};
    SleepWhileEmpty(queue, &limit);
  }
  queue.reader_waits = false;
  // No key has told the host that this program is at work again.
  if (IsEmpty(queue)) RingDoorbell();
}

}  // namespace

Key KeyboardPeek() {
  WaitForKey(std::nullopt);
  return Front(Queue());
}

Key KeyboardRead() {
  const Key key = KeyboardPeek();
  ++Queue().read;
  return key;
}

std::optional<Key> KeyboardReadWithin(std::chrono::milliseconds patience) {
  WaitForKey(Clock::now() + patience);
  return KeyboardPoll();
}

std::optional<Key> KeyboardPoll() {
  if (IsEmpty(Queue())) return std::nullopt;
  return KeyboardRead();
}

std::uint32_t KeysTaken() { return Queue().read; }

void KeyboardFlush() { Queue().read = Queue().written.load(); }

bool PushKey(Key key) {
  KeyQueue& queue = Queue();
  if (queue.written - queue.read >= queue.keys.size()) return false;
  queue.keys[queue.written % queue.keys.size()] = key;
  ++queue.written;
  WakeReader(queue);
  return true;
}

// The reader lowers its flag before it takes a key, so in this order a flag that is left from the
// wait before cannot be mistaken for a new one.
bool IsWaitingForKey() { return IsEmpty(Queue()) && Queue().reader_waits; }

}  // namespace zarpo
