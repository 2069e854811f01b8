// Text files that people edit by hand, read as their editor shows them. A line ends in CR LF, LF or
// CR alone, and an end-of-file mark ends the text. A tab stands for the blanks up to the next tab
// stop. A file is UTF-8 when it starts with a byte order mark, which is passed over, or when its
// bytes above 127 all form UTF-8 characters and there is at least one; each of its characters is
// then one column, read as its code page byte. Any other file is in the code page already.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarpo {

constexpr int kTabWidth = 8;

enum class TextEncoding { kCodePage, kUtf8 };

// The lines of a file as they are written, without their line ends.
struct WrittenText {
  TextEncoding encoding = TextEncoding::kCodePage;
  std::vector<std::string_view> lines;  // Views into the file's bytes.
  // The line, from 1, of an end-of-file mark after which there is more than blanks, line ends and
  // marks; 0 when there is none.
  int unread_from_line = 0;
};

WrittenText ReadWrittenText(std::string_view bytes);

// The line in the code page, one character a column, with its tabs expanded.
std::string ShownLine(std::string_view written, TextEncoding encoding);

// The lines of the file, each as it is shown.
std::vector<std::string> ShownLines(std::string_view bytes);

// The line as it is written, with `character` where the editor shows column `column` (from 0). A
// tab across that column keeps the text after it where it was, and a line that ends before it gets
// the blanks up to it.
std::string PutShownCharacter(std::string_view line, int column, char character,
                              TextEncoding encoding);

}  // namespace zarpo
