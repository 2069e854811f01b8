/*
 * Draws a form's box, labels and current values, then edits one field at a time until a key ends
 * the screen or the index leaves the form's range. The same index picks a slot and its value, so
 * both vectors must reach up to end_field. Edits go straight into the caller's values.
 */
#include "proposal/screens/globals_form.h"

#include "common/text.h"
#include "proposal/screens/boxes.h"
#include "proposal/screens/field_editor.h"

namespace zarpo::proposal {
namespace {

// The form ends when this leads outside its fields.
int NextField(const FormLayout& form, int field, Key key) {
  if (key == kKeyHome) return form.first_field;
  if (key == kKeyEnd) return form.end_field - 1;
  if (key == kKeyUp) return field - 1;
  if (key == kKeyDown || key == kKeyTab || key == kKeyEnter) return field + 1;
  return field;
}

}  // namespace

ExitKey GlobalsForm(const FormLayout& form, const std::vector<FieldSlot>& slots,
                    const PrintColours& colours, GlobalValues& values) {
  DrawShadowBox(form.box, colours.form_heading, colours.form);
  for (const FormLabelEntry& label : form.labels) {
    WriteText(label.at, label.text, label.heading ? colours.form_heading : colours.form);
  }
  for (int i = form.first_field; i < form.end_field; ++i) {
    WriteText(slots[i].at, values[i], colours.form);
  }

  // Up on the first field gives first_field - 1 and Down on the last gives end_field. Either one
  // stops the loop and returns an empty ExitKey.
  for (int i = form.first_field; i >= form.first_field && i < form.end_field;) {
    const Key key = EditField({slots[i].at, slots[i].width, colours.form}, values[i]);
    values[i] = UpperCase(values[i]);
    if (EndsScreen(key)) return ExitKeyOf(key);
    i = NextField(form, i, key);
  }
  return {};
}

}  // namespace zarpo::proposal
