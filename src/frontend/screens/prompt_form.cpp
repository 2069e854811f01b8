/*
 * Runs a form whose fields are prompts, and ties its values to the client's variables.
 * RunPromptForm gives the form its hooks: NextKey supplies the keys, validate_field refuses bad
 * answers, and the screen's own hooks handle the rest. The first two share pending_key and
 * digit_clears_field, through which a refusal affects the next key. Fields have to be defined
 * before the form runs, and an accepted answer reaches its variable when on_accepted calls
 * StoreAnswer.
 */
#include "frontend/screens/prompt_form.h"

#include <utility>

#include "common/text.h"
#include "frontend/screens/answers.h"

namespace zarpo::frontend::screens {
namespace {

constexpr Key kKeyRubout = 0x7F;

// Writes what the character of a choice means. A character that is no choice gets the fallback's
// text, if there is a fallback.
void ShowChoiceText(PromptForm& form, int number, std::optional<int> fallback = {}) {
  constexpr int kWidth = 18;
  const PromptRecord& prompt = form.prompts[number];
  if (prompt.kind() != FieldKind::kCharacter) return;
  const Field& field = form.form.fields[number];
  std::optional<int> choice = ChoiceIndex(prompt, std::get<std::string>(field.value)[0]);
  if (!choice) choice = fallback;
  if (!choice) return;
  // The fixed width lets a short text cover a longer one that was there before.
  WindowWrite(form.form.window, {field.at.row, field.at.column - 1},
              AlignRight(prompt.choice_texts[*choice], kWidth), form.form.colours.value);
}

void RefillField(PromptForm& form, int number) {
  form.form.fields[number].value = FieldValueOf(form.prompts[number], form.client);
  ShowChoiceText(form, number);
}

std::optional<Value> CurrentAnswer(PromptForm& form) {
  return AnswerOf(CurrentPrompt(form), CurrentField(form.form).value);
}

// A refused number can be typed anew at once, a refused choice gives way to the old one, and a
// refused date stays to be corrected.
bool validate_field(PromptForm& form) {
  form.digit_clears_field = false;
  if (CurrentAnswer(form)) return true;
  Beep();
  if (const double* number = std::get_if<double>(&CurrentField(form.form).value)) {
    form.digit_clears_field = true;
    // A refused 0 is cleared at once; another number stays in view until a digit is typed.
    if (*number == 0) form.pending_key = KIT_CLEAR_FIELD;
  } else if (CurrentPrompt(form).kind() == FieldKind::kCharacter) {
    RefillField(form, form.form.current);
  }
  return false;
}

std::optional<Key> NextKey(PromptForm& form, const PromptHooks& hooks) {
  // Being asked again after CloseForm means that the answer was refused.
  form.form.ending = form.closing;
  if (form.closing) return std::nullopt;
  if (form.pending_key) return std::exchange(form.pending_key, std::nullopt);

  const Key key = KeyboardRead(form.form.window->kit);
  // One printable key answers a choice: it is returned now and the pending Enter follows, both
  // without passing the key source. A blank is dropped.
  if (CurrentPrompt(form).kind() == FieldKind::kCharacter && key >= ' ' && key < kKeyRubout) {
    if (key == ' ') return std::nullopt;
    form.pending_key = kKeyEnter;
    return key;
  }
  // With a refused 150 in the field, typing 7 first returns the clear key and then, from
  // pending_key, the 7. The flag is used up, so the next digit does not clear again.
  if (IsDigit(key) && std::exchange(form.digit_clears_field, false)) {
    form.pending_key = key;
    return KIT_CLEAR_FIELD;
  }
  // These keys mean that the refused number is being corrected, so the next digit must not clear
  // it.
  if (key == kKeyBackspace || key == kKeyRubout || key == kKeyLeft) form.digit_clears_field = false;
  return key == kKeyHome ? std::nullopt : hooks.key_source(key);
}

}  // namespace

void define_field(PromptForm& form, int number, const PromptRecord& prompt, Position at) {
  if (!HasVariable(prompt.kind())) return;
  // This comes before ShowChoiceText, which looks the prompt up by its number.
  form.prompts[number] = prompt;
  FormField(form.form, number,
            {.at = {at.row, at.column + prompt.value_offset},
             .picture = std::string(PictureOf(prompt)),
             .value = FieldValueOf(prompt, form.client)},
            prompt.text, at.column);
  // A stored character that is no choice shows the last text, index 9.
  ShowChoiceText(form, number, kChoices - 1);
}

const PromptRecord& CurrentPrompt(const PromptForm& form) {
  static const PromptRecord kEmptyPrompt;
  const auto found = form.prompts.find(form.form.current);
  return found != form.prompts.end() ? found->second : kEmptyPrompt;
}

void RunPromptForm(PromptForm& form, const PromptHooks& hooks) {
  form.form.hooks = {.key_source = [&](Form&) { return NextKey(form, hooks); },
                     .on_field_entry = [&](Form&) { hooks.on_field_entry(CurrentPrompt(form)); },
                     .validate = [&](Form&) { return validate_field(form); },
                     .on_accepted = [&](Form&) { hooks.on_accepted(CurrentPrompt(form)); }};
  FormRun(form.form);
}

Key CloseForm(PromptForm& form) {
  // If the answer is refused, NextKey finds this flag and ends the form without it.
  form.closing = true;
  return KIT_ACCEPT_FORM;
}

bool AnswerIsNew(PromptForm& form) {
  // The dereference needs an answer that validate_field has passed.
  return !IsStored(CurrentPrompt(form), *CurrentAnswer(form), form.client);
}

void StoreAnswer(PromptForm& form) {
  StoreVariable(form.client, CurrentPrompt(form).variable.index, *CurrentAnswer(form));
  // The value is read back from the variable, so the field shows what is stored.
  RefillField(form, form.form.current);
  FormShowFields(form.form);
}

void RefillFields(PromptForm& form) {
  for (const auto& [number, prompt] : form.prompts) RefillField(form, number);
  FormShowFields(form.form);
}

}  // namespace zarpo::frontend::screens
