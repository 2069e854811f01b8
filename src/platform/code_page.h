// Code page 437, in which the programs hold every text, and Unicode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarpo {

// What the screen shows for a byte: the control codes are pictures, and 0 is a blank.
char32_t GlyphToUnicode(char character);
std::string GlyphsToUtf8(std::string_view glyphs);

// For running text and file names: the control codes stay what they are.
std::string TextToUtf8(std::string_view text);

// ASCII maps to itself; nothing when the code page lacks the character.
std::optional<char> FromUnicode(char32_t code_point);

// Nothing when the text is not UTF-8 or the code page lacks one of its characters.
std::optional<std::string> FromUtf8(std::string_view text);

}  // namespace zarpo
