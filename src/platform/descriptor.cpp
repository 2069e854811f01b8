/*
 * Carries reads and writes through however many calls they take. A call that a signal interrupted
 * is tried again; another error ends the loop with errno still set.
 */
#include "platform/descriptor.h"

#include <unistd.h>

#include <cerrno>

namespace zarpo {

// The number is given up before close runs, so the destructor cannot close it a second time, when
// it may belong to another file. An empty Descriptor closes with success.
bool Descriptor::Close() { return number_ < 0 || close(std::exchange(number_, -1)) == 0; }

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    // A write may accept only some of the bytes; the loop goes on with the rest.
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool ReadToEnd(int descriptor, std::string& bytes) {
  char chunk[16384];
  for (;;) {
    const ssize_t count = read(descriptor, chunk, sizeof chunk);
    if (count == 0) return true;
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.append(chunk, static_cast<std::size_t>(count));
  }
}

}  // namespace zarpo
