/*
 * Gathers what arrives in a pipe into a string, and writes it out when asked. AddLine and RepeatOn
 * collect first, so that text still in the pipe keeps its place.
 */
#include "host/held_output.h"

#include <fcntl.h>
#include <unistd.h>

namespace zarpo::host {
namespace {

constexpr std::size_t kPipeCapacity = 1 << 16, kMostKept = 1 << 20;

}  // namespace

HeldOutput::HeldOutput() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  outlet_ = Descriptor(ends[0]);
  inlet_ = Descriptor(ends[1]);
  // Only the reading end is made non-blocking; a program that fills the pipe still waits for room.
  fcntl(outlet(), F_SETFL, O_NONBLOCK);
}

void HeldOutput::Collect() {
  char chunk[kPipeCapacity];
  const ssize_t count = read(outlet(), chunk, sizeof chunk);
  if (count > 0) text_.append(chunk, static_cast<std::size_t>(count));
  // Cutting from over 2 MiB down to 1 MiB at once saves moving the whole text at every read of a
  // flood.
  if (text_.size() > 2 * kMostKept) text_.erase(0, text_.size() - kMostKept);
}

void HeldOutput::AddLine(std::string_view line) {
  Collect();
  if (!text_.empty() && !text_.ends_with('\n')) text_ += '\n';
  text_ += line;
  if (!line.ends_with('\n')) text_ += '\n';
}

void HeldOutput::RepeatOn(int descriptor) {
  Collect();
  (void)WriteAll(descriptor, std::exchange(text_, {}));
}

}  // namespace zarpo::host
