/*
 * Supplies small helpers that trim, cut, pad, split and format text. Those that return views copy
 * nothing, so the caller's text must outlive the result. Counts pass through AsSize, which turns a
 * negative one into 0, so padding needs no test of its own.
 */
#include "common/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace zarpo {
namespace {

std::size_t AsSize(int count) { return static_cast<std::size_t>(std::max(count, 0)); }

}  // namespace

std::string_view TrimLeft(std::string_view text, std::string_view padding) {
  // Without the minimum, substr would throw on a text that is all padding.
  return text.substr(std::min(text.find_first_not_of(padding), text.size()));
}

std::string_view TrimRight(std::string_view text, std::string_view padding) {
  // When all is padding, npos + 1 wraps round to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(padding) + 1);
}

std::string_view Trim(std::string_view text, std::string_view padding) {
  return TrimLeft(TrimRight(text, padding), padding);
}

// Without `end` in it, the whole text comes back.
std::string_view UpTo(std::string_view text, char end) { return text.substr(0, text.find(end)); }

std::string_view Left(std::string_view text, int count) { return text.substr(0, AsSize(count)); }

std::string_view Right(std::string_view text, int count) {
  return text.substr(text.size() - std::min(AsSize(count), text.size()));
}

std::string_view Slice(std::string_view text, int offset, int count) {
  // An offset past the end gives an empty text.
  return text.substr(std::min(AsSize(offset), text.size()), AsSize(count));
}

std::string Repeat(char character, int count) { return std::string(AsSize(count), character); }

std::string Blanks(int count) { return Repeat(' ', count); }

std::string FitLeft(std::string_view text, int width) {
  return std::string(Left(text, width)) + Blanks(width - Length(text));
}

std::string AlignRight(std::string_view text, int width) {
  // A text that is too wide comes back whole, whereas FitLeft cuts it.
  return Blanks(width - Length(text)).append(text);
}

char UpperCase(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                              : character;
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& character : upper) character = UpperCase(character);
  return upper;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  text = UpTo(text, kEndOfFileMark);
  while (!text.empty()) {
    std::string_view line = UpTo(text, '\n');
    // The minimum covers a last line that has no LF to remove.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

std::string Format(const char* format, ...) {
  std::va_list values;
  va_start(values, format);
  // The first pass only measures. A failure, reported as a negative length, gives an empty text.
  std::string text(AsSize(std::vsnprintf(nullptr, 0, format, values)), '\0');
  va_end(values);
  // The first pass has used up the argument list, so it must be started afresh.
  va_start(values, format);
  std::vsnprintf(text.data(), text.size() + 1, format, values);
  va_end(values);
  return text;
}

}  // namespace zarpo
