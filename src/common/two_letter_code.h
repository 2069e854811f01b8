// Two letters, such as a state, in one word.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zarpo {

// The first letter times 256 plus the second.
using TwoLetterCode = std::int16_t;

// A letter that the text lacks is a blank.
constexpr TwoLetterCode EncodeTwoLetters(std::string_view text) {
  const auto letter = [&](std::size_t i) {
    return static_cast<unsigned char>(i < text.size() ? text[i] : ' ');
  };
  return static_cast<TwoLetterCode>(letter(0) << 8 | letter(1));
}

inline std::string DecodeTwoLetters(TwoLetterCode code) {
  return {static_cast<char>(code >> 8), static_cast<char>(code)};
}

}  // namespace zarpo
