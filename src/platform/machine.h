// The PC itself: one shared mapping that the host makes and every program inherits.
//
// Programs do not include this header. They reach the machine through memory.h, screen.h,
// keyboard.h and the other headers of this folder.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/descriptor.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/video_mode.h"

namespace zarpo {

// A text that can live in the mapping. What does not fit is cut off.
class MappedText {
 public:
  void Set(std::string_view text) { size_ = text.copy(characters_.data(), characters_.size()); }
  std::string Get() const { return {characters_.data(), std::min(size_, characters_.size())}; }

 private:
  std::array<char, PATH_MAX> characters_;
  std::size_t size_;
};

struct Video {
  VideoMode mode;
  ScreenImage text;
  std::atomic<std::uint32_t> beeps;  // Counts up; the host sounds the ones it has not seen.
  // One colour number a pixel, row after row, each row as wide as the mode.
  std::array<std::uint8_t, kMaxPixelWidth * kMaxPixelHeight> pixels;
};

// A ring that the host writes and the running program reads. The counters only go up.
struct KeyQueue {
  std::atomic<std::uint32_t> written, read;
  std::atomic<bool> reader_waits;
  std::array<Key, 1024> keys;
};

struct Machine {
  static constexpr std::size_t kMemorySize = 1 << 20;

  // First, so that a far address is an offset into the mapped file.
  std::array<std::uint8_t, kMemorySize> memory;
  std::uint16_t first_free_segment;

  Video video;
  KeyQueue keyboard;

  MappedText current_directory;  // With its drive, as in C:\ZARPO.
  MappedText running_program;    // For the report when it dies.

  // Set once, when the machine is made.
  std::uint64_t signature;
  int doorbell;
  Adapter adapter;
  std::optional<Date> date;
  MappedText drives_folder;
  MappedText printer_target;
};

// The machine that this process has made or attached.
Machine& TheMachine();

struct MachineOptions {
  std::string drives_folder;   // An absolute path.
  std::string printer_target;  // An absolute path or "|command"; empty for LPT1.PRN in the folder.
  Adapter adapter = Adapter::kVga;
  std::optional<Date> date;  // Today's when not given.
};

// Makes a machine with a blank text screen, standing in C:\ZARPO, for this process and its
// descendants. It takes the place of any earlier one.
[[nodiscard]] bool CreateMachine(const MachineOptions& options);

// Joins the machine that the environment names. Fails when there is no host.
[[nodiscard]] bool AttachMachine();

// Wakes the host: the screen is worth showing, or a program has begun to wait for a key.
void RingDoorbell();

// For the host: a descriptor to poll, readable from a ring until it is answered.
int DoorbellDescriptor();
void AnswerDoorbell();

// For the host: types a key. Fails when the queue is full.
[[nodiscard]] bool PushKey(Key key);

// For the host: a program has used up every key and is blocked until the next one.
bool IsWaitingForKey();

}  // namespace zarpo
