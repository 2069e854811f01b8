// A field of one line, which is typed anew and not edited in place.
#pragma once

#include <string>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace zarpo::proposal {

enum class FieldType : char {
  kAny = ' ',
  kInteger = 'I',
  kReal = 'R',
  kText = 'T',       // Anything but "%".
  kAgeOrYear = 'Y',  // Becomes "A" or "Y" and a number from 1 to 99.
};

// Enter, Esc, the function keys and the keys that go up or down always end a field.
enum class FieldKeys { kTabEnds, kSidewaysKeysEnd };

struct LineField {
  Position at;
  int width;
  Attribute attribute;
  FieldType type = FieldType::kAny;
  FieldKeys keys = FieldKeys::kTabEnds;
  int youngest_age = 0;  // For kAgeOrYear.
};

// Gives the key that ended the field, which is Enter for one that was filled. The value stays when
// nothing was typed, unless Backspace dropped it or it is too long for the field.
Key EditField(const LineField& field, std::string& value);

}  // namespace zarpo::proposal
