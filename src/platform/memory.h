// The PC's megabyte, addressed by segment and offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace zarpo {

// Laid out as it is stored: the offset first.
struct FarPointer {
  std::uint16_t offset = 0, segment = 0;
  bool operator==(const FarPointer&) const = default;
};

// Takes a block that stays until this program ends, and so outlives its children.
[[nodiscard]] std::optional<FarPointer> AllocateMemory(std::size_t size);

// Null for a null or misaligned pointer, and for a range that leaves the megabyte.
void* MemoryAt(FarPointer pointer, std::size_t size, std::size_t alignment);

template <typename T>
T* ObjectAt(FarPointer pointer) {
  return static_cast<T*>(MemoryAt(pointer, sizeof(T), alignof(T)));
}

// Restarts the PC without its memory test, which ends the run. The real computer is not touched.
[[noreturn]] void WarmRestart();

}  // namespace zarpo
