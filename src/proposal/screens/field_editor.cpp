/*
 * Edits one field on the screen. EditField shows the old value inverted and gathers what is typed
 * in a string of its own, which replaces the value only if it is not empty. Each key is first
 * tried as an ending by EndsField, then as a backspace, and last by Accepts, which knows what the
 * field's type takes. The ending key is returned for the caller to act on.
 */
#include "proposal/screens/field_editor.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "common/text.h"
#include "proposal/kzprint.h"

namespace zarpo::proposal {
namespace {

constexpr int kHighestAgeOrYear = 99;

Attribute Inverted(Attribute attribute) {
  // Swaps the two colours: 0x1E, which is 14 on 1, becomes 1 on 14. The top bit of the old
  // attribute is dropped.
  return MakeAttribute(attribute >> 4 & 7, attribute & 15);
}

// The middle row of the numeric pad with the grey keys beside it, and its bottom row.
bool IsSideways(Key key) { return (key > kKeyPgUp && key < kKeyEnd) || key >= kKeyIns; }

bool EndsField(Key key, FieldKeys keys) {
  // Where Tab does not end the field it is ignored, because Accepts refuses control codes.
  if (key == kKeyTab) return keys == FieldKeys::kTabEnds;
  if (IsCursorKey(key)) return keys == FieldKeys::kSidewaysKeysEnd || !IsSideways(key);
  return key == kKeyEnter || EndsScreen(key);
}

bool Accepts(FieldType type, Key key) {
  // A control code could end the file that the value is saved in.
  if (IsExtended(key) || key < ' ') return false;
  if (type == FieldType::kInteger) return IsDigit(key);
  if (type == FieldType::kReal) return IsDigit(key) || key == '-' || key == '.';
  // Of the types left, only kText refuses the percent sign.
  return type != FieldType::kText || key != '%';
}

// The files have no way to hold a double quote.
Key ReadKey(Position cursor) {
  CursorMove(cursor);
  CursorShow();
  const Key key = KeyboardRead();
  CursorHide();
  return key == '"' ? '\'' : key;
}

std::string AgeOrYear(std::string_view text, int youngest_age) {
  const std::string letter = UpperCase(Left(text, 1));
  const bool is_age = letter == "A";
  // Skips the letter if there is one. A bare number counts as a year, so "12" becomes "Y12".
  double number = LeadingNumber(text.substr(is_age || letter == "Y" ? 1 : 0));
  if (is_age) number = std::max<double>(number, youngest_age);
  const int whole = RoundToInt(std::floor(number));
  // Anything outside 1 to 99 becomes 99: "Y0" and "Y150" both give "Y99". With a youngest age of
  // 35, "A20" gives "A35".
  return Format("%c%d", is_age ? 'A' : 'Y',
                whole >= 1 && whole <= kHighestAgeOrYear ? whole : kHighestAgeOrYear);
}

void Show(const LineField& field, std::string_view text, Attribute attribute) {
  WriteText(field.at, FitLeft(text, field.width), attribute);
}

}  // namespace

Key EditField(const LineField& field, std::string& value) {
  // A value that does not fit is dropped whole, not cut.
  if (Length(value) > field.width) value.clear();
  Show(field, value, Inverted(field.attribute));
  std::string typed;
  Key ending = kKeyEnter;
  // The character that fills the field also ends it, as if Enter had been pressed.
  while (Length(typed) < field.width) {
    const Key key = ReadKey({field.at.row, field.at.column + Length(typed)});
    if (EndsField(key, field.keys)) {
      ending = key;
      break;
    }
    // Before anything is typed, backspace clears the old value; after that it takes back one
    // character at a time.
    if (key == kKeyBackspace && typed.empty()) {
      value.clear();
      Show(field, "", Inverted(field.attribute));
    } else if (key == kKeyBackspace) {
      typed.pop_back();
      Show(field, typed, field.attribute);
    } else if (Accepts(field.type, key)) {
      typed += static_cast<char>(key);
      Show(field, typed, field.attribute);
    }
  }
  // The ending key makes no difference here: after Esc, too, the typed text is kept.
  if (!typed.empty()) value = typed;
  // Applies to an untouched value as well, so an old one is brought into the same form and range.
  if (field.type == FieldType::kAgeOrYear) value = AgeOrYear(value, field.youngest_age);
  Show(field, value, field.attribute);
  return ending;
}

}  // namespace zarpo::proposal
