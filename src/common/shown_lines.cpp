#include "common/shown_lines.h"

#include "common/text.h"

namespace zarpo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Where the editor shows what follows a character shown at `column`.
int NextColumn(char character, int column) {
  return character == '\t' ? (column / kTabWidth + 1) * kTabWidth : column + 1;
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

std::string ExpandTabs(std::string_view line) {
  std::string shown;
  for (const char character : line) {
    if (character == '\t') {
      shown += Blanks(NextColumn(character, Length(shown)) - Length(shown));
    } else {
      shown += character;
    }
  }
  return shown;
}

std::vector<std::string> ShownLines(std::string_view text) {
  std::vector<std::string> lines;
  for (const std::string_view line : SplitLines(WithoutByteOrderMark(text))) {
    lines.push_back(ExpandTabs(line));
  }
  return lines;
}

std::string PutShownCharacter(std::string_view line, int column, char character) {
  std::string written;
  int shown = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const int next = NextColumn(line[i], shown);
    if (next <= column) {
      written += line[i];
      shown = next;
      continue;
    }
    if (line[i] == '\t') written += Blanks(column - shown);
    written += character;
    if (line[i] == '\t' && next > column + 1) written += '\t';
    return written.append(line.substr(i + 1));
  }
  return written.append(Blanks(column - shown)) += character;
}

}  // namespace zarpo
