/*
 * Turns the bytes of a hand-edited file into lines as an editor shows them, and puts single
 * characters into a line as written. ReadWrittenText settles the encoding and cuts the text into
 * views, which the caller's bytes must outlive. ShownLine and PutShownCharacter both walk a line
 * with TakeCharacter and NextColumn, so they agree on the column of each character.
 */
#include "common/shown_lines.h"

#include <algorithm>
#include <optional>

#include "common/text.h"
#include "platform/code_page.h"

namespace zarpo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEndCharacters = "\r\n";
// What may follow an end-of-file mark without being lost: a DOS editor leaves the mark at the end.
constexpr std::string_view kNothingToRead = " \t\r\n\x1A";
constexpr char kUnknownCharacter = '?';

bool IsAscii(char character) { return static_cast<unsigned char>(character) < 0x80; }

// Whether the bytes above 127 all form UTF-8 characters, and there is one at least.
bool IsUtf8(std::string_view text) {
  bool any = false;
  while (!text.empty()) {
    if (IsAscii(text.front())) {
      text.remove_prefix(1);
    } else if (TakeCodePoint(text)) {
      any = true;
    } else {
      // One malformed sequence is enough to make the whole text count as code page.
      return false;
    }
  }
  // Pure ASCII gives false, which changes nothing, since TakeCharacter reads it alike in both
  // encodings.
  return any;
}

bool EndsInLineEnd(std::string_view text) {
  return !text.empty() && kLineEndCharacters.find(text.back()) != std::string_view::npos;
}

std::vector<std::string_view> SplitAtLineEnds(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of(kLineEndCharacters), text.size());
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end);
    // CR LF goes as one end, so it adds no empty line. The minimum covers a last line without an
    // end, where nothing is left to remove.
    text.remove_prefix(text.starts_with(kLineEnd) ? kLineEnd.size()
                                                  : std::min<std::size_t>(text.size(), 1));
  }
  return lines;
}

// Takes off the character that the text starts with, and gives it as the code page holds it.
char TakeCharacter(std::string_view& text, TextEncoding encoding) {
  const char first = text.front();
  if (encoding == TextEncoding::kCodePage || IsAscii(first)) {
    text.remove_prefix(1);
    return first;
  }
  if (const std::optional<char32_t> code_point = TakeCodePoint(text)) {
    // A valid character that the code page lacks still takes one column, as a question mark.
    return TextFromUnicode(*code_point).value_or(kUnknownCharacter);
  }
  text.remove_prefix(1);
  return kUnknownCharacter;
}

// Where the editor shows what follows a character shown at `column`.
int NextColumn(char character, int column) {
  // A tab at column 3 leads to 8, and one at column 8 leads to 16.
  return character == '\t' ? (column / kTabWidth + 1) * kTabWidth : column + 1;
}

}  // namespace

WrittenText ReadWrittenText(std::string_view bytes) {
  const bool marked = bytes.starts_with(kByteOrderMark);
  if (marked) bytes.remove_prefix(kByteOrderMark.size());
  const std::size_t end_mark = bytes.find(kEndOfFileMark);
  const std::string_view text = bytes.substr(0, end_mark);
  // Only the text before the end-of-file mark decides the encoding, unless there is a byte order
  // mark.
  WrittenText written{marked || IsUtf8(text) ? TextEncoding::kUtf8 : TextEncoding::kCodePage,
                      SplitAtLineEnds(text)};
  if (end_mark != std::string_view::npos &&
      bytes.find_first_not_of(kNothingToRead, end_mark) != std::string_view::npos) {
    const bool on_a_new_line = text.empty() || EndsInLineEnd(text);
    written.unread_from_line = static_cast<int>(written.lines.size()) + (on_a_new_line ? 1 : 0);
  }
  return written;
}

std::string ShownLine(std::string_view written, TextEncoding encoding) {
  std::string shown;
  while (!written.empty()) {
    const char character = TakeCharacter(written, encoding);
    if (character == '\t') {
      // `shown` holds one character a column, so its length is the current column.
      shown += Blanks(NextColumn(character, Length(shown)) - Length(shown));
    } else {
      shown += character;
    }
  }
  return shown;
}

std::vector<std::string> ShownLines(std::string_view bytes) {
  const WrittenText text = ReadWrittenText(bytes);
  std::vector<std::string> lines;
  for (const std::string_view line : text.lines) lines.push_back(ShownLine(line, text.encoding));
  return lines;
}

std::string PutShownCharacter(std::string_view line, int column, char character,
                              TextEncoding encoding) {
  std::string written;
  int shown = 0;
  while (!line.empty()) {
    std::string_view rest = line;
    const char next_character = TakeCharacter(rest, encoding);
    const int next = NextColumn(next_character, shown);
    if (next <= column) {
      // Copies the original bytes, so tabs and UTF-8 sequences before the column stay as written.
      written += line.substr(0, line.size() - rest.size());
      shown = next;
      line = rest;
      continue;
    }
    const bool tab = next_character == '\t';
    // For column 3 in a tab from 0 to 8, this writes three blanks, the character and a new tab
    // that still leads to 8.
    if (tab) written += Blanks(column - shown);
    written += character;
    // At the tab's last column the character itself reaches the stop, and another tab would push
    // the rest on to the next one.
    if (tab && next > column + 1) written += '\t';
    return written.append(rest);
  }
  return written.append(Blanks(column - shown)) += character;
}

}  // namespace zarpo
