// Text files made of items, with commas or line ends between them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zarpo {

// Past the end every item is empty and ok() turns false for good, so a decoder checks once, after
// its last item. The text must outlive the reader.
class ItemReader {
 public:
  explicit ItemReader(std::string_view text);

  // The next item, without its leading blanks. One in double quotes may hold commas.
  std::string Text();

  // The number that the next item begins with, or 0; Integer rounds it.
  double Number();
  int Integer();

  // The rest of the current line, as it is.
  std::string Line();

  void Skip(int items);

  bool AtEnd() const { return rest_.empty(); }
  bool ok() const { return ok_; }

 private:
  std::string_view TakeUntil(std::string_view delimiters);

  std::string_view rest_;
  bool ok_ = true;
};

// A text item. The format has no escapes, so a double quote inside becomes an apostrophe.
std::string Quoted(std::string_view text);

// Items that are already written out, with commas between them and a line end behind.
std::string ListedLine(std::initializer_list<std::string> items);

}  // namespace zarpo
