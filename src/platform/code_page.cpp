/*
 * Converts between code page 437 bytes and Unicode by position in two tables, one for codes 0 to
 * 31 and one for 127 to 255; the codes between are ASCII on both sides. A byte is looked up by
 * index, and the way back searches the same tables. FromUtf8 takes characters off its text one by
 * one and gives up the whole result at the first that is malformed or has no code.
 */
#include "platform/code_page.h"

#include <bit>
#include <cstdint>

namespace zarpo {
namespace {

constexpr std::u32string_view kControlGlyphs = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

constexpr std::size_t kFirstHighGlyph = 127;
constexpr std::u32string_view kHighGlyphs =
    U"⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■"
    U"\u00A0";

// Writes three bytes at most, so the code point must be below 0x10000, as all in the tables are.
// For é, U+00E9, it appends C3 A9.
void AppendUtf8(std::string& text, char32_t code_point) {
  const auto append = [&](char32_t byte) { text += static_cast<char>(byte); };
  if (code_point < 0x80) return append(code_point);
  if (code_point < 0x800) {
    append(0xC0 | code_point >> 6);
  } else {
    append(0xE0 | code_point >> 12);
    append(0x80 | (code_point >> 6 & 0x3F));
  }
  append(0x80 | (code_point & 0x3F));
}

}  // namespace

std::optional<char32_t> TakeCodePoint(std::string_view& text) {
  // The smallest code point that needs so many bytes: anything below it is written too long.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  constexpr char32_t kLargest = 0x10FFFF, kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF;
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<std::uint8_t>(text.front());
  // The leading ones of the first byte give the length: none for ASCII, 2 to 4 for a longer
  // character. Exactly one marks a continuation byte, which cannot come first.
  const int ones = std::countl_one(lead);
  const std::size_t length = ones == 0 ? 1 : ones;
  if (ones == 1 || length > 4 || length > text.size()) return std::nullopt;
  // The shift is done before the mask: a lead of E2 has three ones, so 0x0F keeps its 2.
  char32_t code_point = lead & 0x7F >> ones;
  for (const char next : text.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code_point = code_point << 6 | (next & 0x3F);
  }
  // C0 80 would spell 0 in two bytes; it fails here because 0 is below 0x80.
  if (code_point < kSmallest[length] || code_point > kLargest ||
      (code_point >= kFirstSurrogate && code_point <= kLastSurrogate)) {
    return std::nullopt;
  }
  // Done only after every check, because a failure must leave the caller's text untouched.
  text.remove_prefix(length);
  return code_point;
}

char32_t GlyphToUnicode(char character) {
  const auto code = static_cast<std::uint8_t>(character);
  if (code < kControlGlyphs.size()) return kControlGlyphs[code];
  return code < kFirstHighGlyph ? code : kHighGlyphs[code - kFirstHighGlyph];
}

std::string GlyphsToUtf8(std::string_view glyphs) {
  std::string result;
  for (const char glyph : glyphs) AppendUtf8(result, GlyphToUnicode(glyph));
  return result;
}

std::string TextToUtf8(std::string_view text) {
  std::string result;
  for (const char character : text) {
    const auto code = static_cast<std::uint8_t>(character);
    // Code 127 also stays as it is here, though the table has a picture for it.
    AppendUtf8(result, code < 0x80 ? code : GlyphToUnicode(character));
  }
  return result;
}

std::optional<char> TextFromUnicode(char32_t code_point) {
  if (code_point < 0x80) return static_cast<char>(code_point);
  // é stands at index 3, so its code is 127 + 3 = 130.
  const std::size_t at = kHighGlyphs.find(code_point);
  if (at == kHighGlyphs.npos) return std::nullopt;
  return static_cast<char>(kFirstHighGlyph + at);
}

std::optional<char> FromUnicode(char32_t code_point) {
  // Trying ASCII first makes a blank come back as 32 and not as 0, whose picture is a blank too.
  if (const std::optional<char> character = TextFromUnicode(code_point)) return character;
  const std::size_t at = kControlGlyphs.find(code_point);
  if (at == kControlGlyphs.npos) return std::nullopt;
  return static_cast<char>(at);
}

std::optional<std::string> FromUtf8(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const std::optional<char32_t> code_point = TakeCodePoint(text);
    const std::optional<char> character = code_point ? FromUnicode(*code_point) : std::nullopt;
    if (!character) return std::nullopt;
    result += *character;
  }
  return result;
}

}  // namespace zarpo
