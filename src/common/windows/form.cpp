/*
 * Moves through a form's fields, each edited in a temporary Edit that turns keys into text or a
 * number by the field's picture. FormRun visits one field after another; a visit runs the entry
 * hook, edits until validation passes, runs the accepting hook and only then changes form.current.
 * EditField writes every change back to the field at once, so hooks see the value as typed, and
 * the value on entry is kept aside for when the form ends early.
 */
#include "common/windows/form.h"

#include <algorithm>
#include <iterator>

#include "common/windows/number_edit.h"
#include "common/windows/pick_list.h"
#include "common/windows/text_edit.h"

namespace zarpo {
namespace {

using Edit = std::variant<TextEdit, NumberEdit>;

Edit StartEdit(const Field& field) {
  if (const double* number = std::get_if<double>(&field.value)) {
    return NumberEdit(field.picture, *number);
  }
  return TextEdit(field.picture, std::get<std::string>(field.value));
}

void Draw(Form& form, const Field& field, const Edit& edit, Slot slot) {
  WindowWrite(form.window, field.at, std::visit([](auto& e) { return e.Shown(); }, edit), slot);
}

// A throwaway edit formats the value by its picture without changing the field.
void DrawAtRest(Form& form, const Field& field) {
  Draw(form, field, StartEdit(field), form.colours.value);
}

void DrawWithCursor(Form& form, const Field& field, const Edit& edit) {
  Draw(form, field, edit, form.colours.edited);
  const int offset = std::visit([](auto& e) { return e.CursorOffset(); }, edit);
  WindowCursorAt(form.window, {field.at.row, field.at.column + offset});
  WindowSelect(form.window);
}

std::optional<Key> NextKey(Form& form) {
  const std::optional<Key> key =
      form.hooks.key_source ? form.hooks.key_source(form) : KeyboardRead(form.window->kit);
  // When the key source delivers nothing, last_key keeps the key before.
  if (key) form.last_key = *key;
  if (key == kKeyEsc) form.ending = true;
  return key;
}

// The number of the field that a key leaves the current one for, if it is such a key.
std::optional<int> Destination(const Form& form, Key key) {
  const auto& fields = form.fields;
  const int count = static_cast<int>(fields.size());
  const int index = static_cast<int>(std::distance(fields.begin(), fields.find(form.current)));
  // Fields are counted by position, so gaps in the numbers do not matter: with fields 1, 5 and 9,
  // going on from 9 gives index 3, which wraps to 0 and field 1.
  const auto number_at = [&](int i) { return std::next(fields.begin(), i % count)->first; };
  switch (key) {
    case kKeyEnter:
    case kKeyDown:
    case KIT_NEXT_FIELD:
      return number_at(index + 1);
    case kKeyUp:
    case KIT_PREV_FIELD:
      return number_at(index + count - 1);
    case kKeyHome:
    case kKeyEnd:
      if (!form.flags.home_end_to_ends) return std::nullopt;
      [[fallthrough]];
    case kKeyPgUp:
    case kKeyPgDn:
      // Unlike the cases above, this stops at the first and the last field.
      return number_at(ItemAfterKey(key, index, count, form.window->view.rows));
    case KIT_GOTO_MARK:
      return fields.contains(form.marked) ? std::optional(form.marked) : std::nullopt;
    case KIT_ACCEPT_FORM:
      // Staying on the same field still sends it through validation, and FormRun then ends on
      // last_key.
      return form.current;
    default:
      return std::nullopt;
  }
}

// Returns whether the key typed or deleted anything.
bool ApplyKey(Edit& edit, Key key, bool inserting) {
  if (key == KIT_CLEAR_FIELD) {
    std::visit([](auto& e) { e.Clear(); }, edit);
    return true;
  }
  TextEdit* text = std::get_if<TextEdit>(&edit);
  return text != nullptr ? text->Apply(key, inserting) : std::get<NumberEdit>(edit).Apply(key);
}

bool IsTypedFull(const Edit& edit) {
  const TextEdit* text = std::get_if<TextEdit>(&edit);
  return text != nullptr && text->AtEnd();
}

// Edits the current field until a key leaves it. Gives the field to go to, or nothing when the form
// is to end.
std::optional<int> EditField(Form& form, bool& inserting) {
  Field& field = CurrentField(form);
  Edit edit = StartEdit(field);
  for (;;) {
    DrawWithCursor(form, field, edit);
    const FieldValue before = field.value;
    const std::optional<Key> key = NextKey(form);
    if (form.ending) return std::nullopt;
    // The key source may have changed this field's value. Only then is the edit rebuilt, as that
    // loses the cursor's place.
    if (field.value != before) edit = StartEdit(field);
    if (!key) continue;
    if (const std::optional<int> destination = Destination(form, *key)) return destination;
    if (key == kKeyIns) inserting = !inserting;
    const bool only_moves = *key == kKeyLeft || *key == kKeyRight;
    // A key that changes nothing stores nothing, so 1.239 in a picture with two decimals shows as
    // 1.24 but stays 1.239.
    if (!(form.flags.typing || only_moves) || !ApplyKey(edit, *key, inserting)) continue;
    field.value = std::visit([](auto& e) { return FieldValue(e.Value()); }, edit);
    if (form.flags.auto_advance && IsTypedFull(edit)) return Destination(form, KIT_NEXT_FIELD);
  }
}

// The same, until the value is also valid.
std::optional<int> EditUntilValid(Form& form, bool& inserting) {
  Field& field = CurrentField(form);
  const FieldValue on_entry = field.value;
  while (!form.ending) {
    const std::optional<int> destination = EditField(form, inserting);
    if (!destination) break;
    if (!form.hooks.validate || form.hooks.validate(form)) return destination;
    if (form.flags.restore_refused) field.value = on_entry;
  }
  // This also undoes edits that were refused before the form ended.
  field.value = on_entry;
  return std::nullopt;
}

void VisitCurrentField(Form& form, bool& inserting) {
  if (form.hooks.on_field_entry) form.hooks.on_field_entry(form);
  const std::optional<int> destination = EditUntilValid(form, inserting);
  form.window->cursor.reset();
  DrawAtRest(form, CurrentField(form));
  if (!destination) return;
  if (form.hooks.on_accepted) {
    form.hooks.on_accepted(form);
    DrawAtRest(form, CurrentField(form));
  }
  // Set last, so that the hooks still find the field being left as the current one.
  form.current = *destination;
}

}  // namespace

void FormField(Form& form, int number, Field field, std::string_view prompt, int prompt_column) {
  WindowWrite(form.window, {field.at.row, prompt_column}, prompt, form.colours.prompt);
  form.fields.insert_or_assign(number, std::move(field));
}

// There must be a field with the current number, so this is not for a form without fields.
Field& CurrentField(Form& form) { return form.fields.find(form.current)->second; }

void FormShowFields(Form& form) {
  for (const auto& [number, field] : form.fields) DrawAtRest(form, field);
}

void FormRun(Form& form) {
  form.ending = false;
  form.current = form.fields.empty() ? Form::kNoField : form.fields.begin()->first;
  FormShowFields(form);
  bool inserting = false;
  // The test comes after the body because last_key may still hold KIT_ACCEPT_FORM from an earlier
  // run.
  do {
    if (form.fields.empty()) {
      form.last_key = NextKey(form).value_or(0);
    } else {
      VisitCurrentField(form, inserting);
    }
  } while (!form.ending && form.last_key != KIT_ACCEPT_FORM);
}

}  // namespace zarpo
