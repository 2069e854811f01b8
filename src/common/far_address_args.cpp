/*
 * Passes a far pointer between programs as two hexadecimal arguments, segment first.
 */
#include "common/far_address_args.h"

#include <charconv>

#include "common/text.h"

namespace zarpo {
namespace {

[[nodiscard]] bool ParseWord(std::string_view argument, std::uint16_t& word) {
  // Four digits always fit the 16-bit word. Characters after them are ignored, and parsing stops
  // at the first that is not hexadecimal, so "12G4" reads as 0x12.
  const std::string_view digits = Left(argument, 4);
  return std::from_chars(digits.data(), digits.data() + digits.size(), word, 16).ec == std::errc{};
}

}  // namespace

FarAddressArgs FormatFarAddress(FarPointer pointer) {
  return {Format("%04X", pointer.segment), Format("%04X", pointer.offset)};
}

std::optional<FarPointer> ParseFarAddress(const Arguments& arguments, std::size_t index) {
  FarPointer pointer;
  if (index + 1 >= arguments.size() || !ParseWord(arguments[index], pointer.segment) ||
      !ParseWord(arguments[index + 1], pointer.offset)) {
    return std::nullopt;
  }
  return pointer;
}

}  // namespace zarpo
