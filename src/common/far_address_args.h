// How an address in the shell's memory travels on a command line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/memory.h"
#include "platform/program.h"

namespace zarpo {

// Four upper-case hexadecimal digits each.
struct FarAddressArgs {
  std::string segment, offset;
};

FarAddressArgs FormatFarAddress(FarPointer pointer);

// Reads the address from the argument at an index and the one after it.
[[nodiscard]] std::optional<FarPointer> ParseFarAddress(const Arguments& arguments,
                                                        std::size_t index);

}  // namespace zarpo
