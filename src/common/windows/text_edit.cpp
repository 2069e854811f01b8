/*
 * Edits a text through a picture by keeping the stored characters apart from the picture's fixed
 * ones. The constructor lists the offsets of the typable places, and the rest works in place
 * numbers: Apply turns a key into a cursor move, Type or Erase, and Shown lays the text back over
 * the picture. text_ stays Size() long through every change, and cursor_ may stand one past the
 * last place, which Place() brings back into range.
 */
#include "common/windows/text_edit.h"

#include <algorithm>

#include "common/text.h"

namespace zarpo {
namespace {

constexpr char kAny = 'X', kUpperCase = '!', kDigit = '9';

constexpr bool IsTypable(Key key) { return key >= ' ' && key != 0x7F && !IsExtended(key); }

}  // namespace

TextEdit::TextEdit(std::string_view picture, std::string_view text) : picture_(picture) {
  for (int offset = 0; offset < Length(picture); ++offset) {
    const char rule = picture[offset];
    if (rule == kAny || rule == kUpperCase || rule == kDigit) offsets_.push_back(offset);
  }
  text_ = FitLeft(text, Size());
}

bool TextEdit::Apply(Key key, bool inserting) {
  switch (key) {
    case kKeyLeft:
      cursor_ = std::max(Place() - 1, 0);
      return false;
    case kKeyRight:
      // The outer max keeps a cursor that is already past the end: with 10 places, 9 stays 9 and
      // 10 stays 10.
      cursor_ = std::max(cursor_, std::min(cursor_ + 1, Size() - 1));
      return false;
    case kKeyHome:
      cursor_ = 0;
      return false;
    case kKeyEnd:
      cursor_ = Length(TrimRight(text_, kBlanksAndNuls));
      return false;
    case kKeyBackspace:
      return cursor_ > 0 && Erase(cursor_ - 1);
    case kKeyDel:
      return Erase(Place());
    default:
      return IsTypable(key) && Type(static_cast<char>(key), inserting);
  }
}

void TextEdit::Clear() {
  text_ = Blanks(Size());
  cursor_ = 0;
}

std::string TextEdit::Shown() const {
  std::string shown = picture_;
  for (int place = 0; place < Size(); ++place) shown[offsets_[place]] = text_[place];
  return shown;
}

int TextEdit::CursorOffset() const { return offsets_[Place()]; }

int TextEdit::Place() const { return std::min(cursor_, Size() - 1); }

bool TextEdit::Type(char character, bool inserting) {
  const int place = Place();
  const char rule = picture_[offsets_[place]];
  if (rule == kDigit && !IsDigit(character)) return false;
  // The last character drops out here, so the length holds.
  if (inserting) std::shift_right(text_.begin() + place, text_.end(), 1);
  text_[place] = rule == kUpperCase ? UpperCase(character) : character;
  cursor_ = place + 1;
  return true;
}

bool TextEdit::Erase(int place) {
  text_.erase(place, 1).push_back(' ');
  cursor_ = place;
  return true;
}

}  // namespace zarpo
