// Small operations on texts. Widths are ints, and one below zero counts as zero.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarpo {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kEndOfFileMark = 26;

// For trimming fields that may be padded with either.
constexpr std::string_view kBlanksAndNuls{" \0", 2};

constexpr bool IsDigit(int character) { return character >= '0' && character <= '9'; }

constexpr int Length(std::string_view text) { return static_cast<int>(text.size()); }

std::string_view TrimLeft(std::string_view text, std::string_view padding = " ");
std::string_view TrimRight(std::string_view text, std::string_view padding = " ");
std::string_view Trim(std::string_view text, std::string_view padding = " ");

// What stands before the first `end`, or all of the text.
std::string_view UpTo(std::string_view text, char end);

// At most so many characters from the start, from the end, or from an offset that may lie outside.
std::string_view Left(std::string_view text, int count);
std::string_view Right(std::string_view text, int count);
std::string_view Slice(std::string_view text, int offset, int count);

std::string Repeat(char character, int count);
std::string Blanks(int count);

// Exactly so wide: cut, or filled with blanks on the right.
std::string FitLeft(std::string_view text, int width);

// At least so wide: filled with blanks on the left, and never cut.
std::string AlignRight(std::string_view text, int width);

// Only the letters of ASCII change.
char UpperCase(char character);
std::string UpperCase(std::string_view text);

// The lines of a text file, without their CR LF or LF. An end-of-file mark ends the text.
std::vector<std::string_view> SplitLines(std::string_view text);

// Like sprintf.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

}  // namespace zarpo
