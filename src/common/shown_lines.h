// Text files that people edit by hand, read as their editor shows them: a byte order mark at the
// start is passed over, and a tab stands for the blanks up to the next tab stop.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarpo {

constexpr int kTabWidth = 8;

// What follows a UTF-8 byte order mark, or all of the text.
std::string_view WithoutByteOrderMark(std::string_view text);

std::string ExpandTabs(std::string_view line);

// The lines of the file, each as it is shown, without its line end.
std::vector<std::string> ShownLines(std::string_view text);

// The line as it is written, with `character` where the editor shows column `column` (from 0). A
// tab across that column keeps the text after it where it was, and a line that ends before it gets
// the blanks up to it.
std::string PutShownCharacter(std::string_view line, int column, char character);

}  // namespace zarpo
