// A text being typed through a picture, such as "(999)999-9999".
//
//   X    any character
//   !    any character, turned to upper case
//   9    a digit
//
// The picture's other characters are shown and not stored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace zarpo {

class TextEdit {
 public:
  // The text is cut or filled with blanks to what the picture holds.
  TextEdit(std::string_view picture, std::string_view text);

  // A character, Left, Right, Home, End, Backspace or Del. Once the text is full, a character
  // replaces the last one. Returns whether the key typed or deleted anything.
  bool Apply(Key key, bool inserting);

  void Clear();

  const std::string& Value() const { return text_; }

  // As wide as the picture.
  std::string Shown() const;
  int CursorOffset() const;

  // Whether the cursor has passed the last place.
  bool AtEnd() const { return cursor_ == Size(); }

 private:
  int Size() const { return static_cast<int>(offsets_.size()); }
  int Place() const;
  bool Type(char character, bool inserting);
  bool Erase(int place);

  std::string picture_;
  std::vector<int> offsets_;  // Where each stored character stands in the picture.
  std::string text_;
  int cursor_ = 0;
};

}  // namespace zarpo
