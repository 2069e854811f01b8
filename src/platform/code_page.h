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

// The same for running text, in which the pictures of the control codes stand for nothing.
std::optional<char> TextFromUnicode(char32_t code_point);

// The character that a UTF-8 text starts with, which is then taken off the text; nothing, and the
// text as it was, when it does not start with a well-formed character.
std::optional<char32_t> TakeCodePoint(std::string_view& text);

// Nothing when the text is not UTF-8 or the code page lacks one of its characters.
std::optional<std::string> FromUtf8(std::string_view text);

}  // namespace zarpo
