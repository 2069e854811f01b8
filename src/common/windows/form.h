// Forms: fields in a window, edited one at a time.
//
//   Enter, Tab, Down     the next field, and after the last one the first
//   Shift-Tab, Up        the field before
//   PgUp, PgDn           a windowful of fields back or on
//   Ins                  switches between typing over and inserting
//   Esc                  gives the field the value that it was entered with, and ends the form
//
// The other keys edit the field; see text_edit.h and number_edit.h. To leave a field, its value is
// validated, then accepted, changed or not, and then the next field is entered. A hook may run
// another form.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/windows/window.h"

namespace zarpo {

// What a key source may deliver besides the keys above.
constexpr Key KIT_CLEAR_FIELD = 0x000B;  // Empties the field.
constexpr Key KIT_ACCEPT_FORM = 0x000A;  // Leaves the field and, if it is accepted, ends the form.
constexpr Key KIT_GOTO_MARK = kKeyF4;    // Leaves the field for the marked one, if there is one.
constexpr Key KIT_NEXT_FIELD = kKeyTab, KIT_PREV_FIELD = kKeyShiftTab;

// A text holds only what its picture stores; once edited, it is filled with blanks to that length.
// A number is whole if its picture has no point. A value that is not edited stays exactly as it is.
using FieldValue = std::variant<std::string, double>;

struct Field {
  Position at;          // Of the value, in the window.
  std::string picture;  // With at least one place to type in.
  FieldValue value;
};

struct FormColourWords {
  Slot prompt = 0, value = 0, edited = 0;
};

struct FormFlags {
  bool typing = true;            // Whether values can be changed.
  bool auto_advance = false;     // A text that is typed full is left as by Tab.
  bool restore_refused = false;  // A refused value gives way to the one the field was entered with.
  bool home_end_to_ends = false;  // Home and End lead to the first and the last field.
};

struct Form;

// Each may be left out. Any of them may change the flags and the values of fields; after changing
// a field other than the current one, it calls FormShowFields.
struct FormHooks {
  // In place of KeyboardRead(kit). It is called again at once when it delivers nothing.
  std::function<std::optional<Key>(Form&)> key_source;
  std::function<void(Form&)> on_field_entry;
  // A refused field stays current, and is edited from its start again.
  std::function<bool(Form&)> validate;
  std::function<void(Form&)> on_accepted;
};

struct Form {
  static constexpr int kNoField = -1;

  Window& window;
  FormColourWords colours;
  FormFlags flags;
  FormHooks hooks;

  std::map<int, Field> fields;  // By number, which is also their order. There may be gaps.
  int current = kNoField;       // Stays so in a form without fields, which only reads keys.
  int marked = kNoField;
  Key last_key = 0;     // As delivered; for validate and on_accepted, the one that left the field.
  bool ending = false;  // Set by a hook, it ends the form. What was not accepted is dropped.
};

// Adds a field. Its prompt, which starts at a column of the same row, is written at once.
void FormField(Form& form, int number, Field field, std::string_view prompt = {},
               int prompt_column = 0);

Field& CurrentField(Form& form);

// Draws the values of all fields.
void FormShowFields(Form& form);

// Starts in the first field, and returns when the form has ended.
void FormRun(Form& form);

}  // namespace zarpo
