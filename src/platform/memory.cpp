/*
 * Hands out blocks of the shared machine's memory by advancing one segment counter, and turns far
 * pointers into checked host pointers.
 */
#include "platform/memory.h"

#include "platform/machine.h"
#include "platform/program.h"

namespace zarpo {
namespace {

constexpr std::size_t kParagraphSize = 16;
constexpr std::size_t kVideoSegment = 0xA000;

constexpr FarPointer kRestartFlag{.offset = 0x0072, .segment = 0x0040};
constexpr std::uint16_t kSkipMemoryTest = 0x1234;

}  // namespace

std::optional<FarPointer> AllocateMemory(std::size_t size) {
  std::uint16_t& first_free = TheMachine().first_free_segment;
  if (size > (kVideoSegment - first_free) * kParagraphSize) return std::nullopt;
  const FarPointer block{.segment = first_free};
  // Rounds up to whole paragraphs, so 17 bytes take two. The room checked above is whole
  // paragraphs too, so rounding cannot push the counter past kVideoSegment.
  first_free += (size + kParagraphSize - 1) / kParagraphSize;
  return block;
}

void* MemoryAt(FarPointer pointer, std::size_t size, std::size_t alignment) {
  const std::size_t address = pointer.segment * kParagraphSize + pointer.offset;
  // Addresses do not wrap at the megabyte: FFFF:FFFF comes to 0x10FFEF and yields null.
  if (address == 0 || address % alignment != 0 || address + size > Machine::kMemorySize) {
    return nullptr;
  }
  return &TheMachine().memory[address];
}

void WarmRestart() {
  *ObjectAt<std::uint16_t>(kRestartFlag) = kSkipMemoryTest;
  ExitProgram(0);
}

}  // namespace zarpo
