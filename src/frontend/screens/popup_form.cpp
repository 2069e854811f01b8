/*
 * Asks the follow-up questions of one answer in a box of their own. AskFollowUps lets check_popup
 * choose the questions whose conditions hold, and opens no box when there are none. The form then
 * runs on hooks: popup_key_source decides which keys close it, and popup_field_accepted stores an
 * answer and applies the rules. Answers go straight to the client's variables, so a caller with
 * fields on the same variables has to refill them afterwards.
 */
#include "frontend/screens/popup_form.h"

#include <map>

#include "common/text.h"
#include "frontend/screens/palette.h"
#include "frontend/screens/prompt_form.h"

namespace zarpo::frontend::screens {
namespace {

// The prompts to ask, by field number, which is also their row.
using PopupShown = std::map<int, PromptRecord>;

void ShowReadError(Window& screen_window, std::string_view message) {
  WindowWrite(screen_window, {14, 40}, message);
  Beep();
  KeyboardRead(screen_window->kit);
}

PopupShown check_popup(const Visit& visit, Window& screen_window, const PromptRecord& answered) {
  const std::optional<PopupRecord> popup = load_popup(visit.file_var, answered.popup_number);
  const std::optional<PopupPrompts> prompts =
      popup ? load_popup_prompts(visit.file_var, *popup) : std::nullopt;
  if (!prompts) {
    ShowReadError(screen_window, popup ? "Error reading pop mqa" : "Error reading pop");
    return {};
  }
  PopupShown shown;
  for (int slot = 0; slot < kPopupSlots; ++slot) {
    if (PopupConditionHolds(popup->conditions[slot], visit.client, answered.variable)) {
      // Slot 0 becomes field 1 on row 1. A slot that is left out leaves its row blank, as the
      // others keep their numbers.
      shown[slot + 1] = (*prompts)[slot];
    }
  }
  return shown;
}

std::string PopupTitle(std::string_view prompt_text) {
  constexpr std::size_t kColonWithin = 20;
  // A colon at position 20 or later, or none, leaves the text whole. "Rider: type" gives " Rider
  // ".
  const std::size_t colon = prompt_text.find(':');
  if (colon < kColonWithin) prompt_text = TrimRight(prompt_text.substr(0, colon));
  return ' ' + std::string(prompt_text) + ' ';
}

Key popup_key_source(PromptForm& form, Key key) {
  // Enter closes only a form without fields; otherwise it goes on to the form.
  const bool closes = key == kKeyEsc || key == kKeyF1 || key == kKeyF10 || key == kKeyPgDn ||
                      (key == kKeyEnter && form.prompts.empty());
  return closes ? CloseForm(form) : key;
}

void popup_field_accepted(const Visit& visit, PromptForm& form) {
  StoreAnswer(form);
  if (eval_dependencies(visit.file_var.rules, visit.client)) RefillFields(form);
  // The numbers may have gaps, so the last one is looked up: with fields 1 and 4, Enter on 4 ends
  // the form.
  const int last_popup_field = form.prompts.rbegin()->first;
  form.form.ending = form.form.current == last_popup_field && form.form.last_key == kKeyEnter;
}

void run_popup_screen(const Visit& visit, GroupWindows& windows, Window& popup_window,
                      const PopupShown& shown) {
  PromptForm form{{popup_window, kBoxColours}, visit.client};
  for (const auto& [number, prompt] : shown) define_field(form, number, prompt, {number, 1});
  RunPromptForm(form, {.key_source = [&](Key key) { return popup_key_source(form, key); },
                       .on_field_entry =
                           [&](const PromptRecord& prompt) {
                             show_help(windows, visit.file_var.help, prompt.help_number);
                           },
                       .on_accepted = [&](auto&) { popup_field_accepted(visit, form); }});
}

}  // namespace

void AskFollowUps(const Visit& visit, GroupWindows& windows, const PromptRecord& answered,
                  GroupColumn column) {
  const PopupShown shown = check_popup(visit, windows.screen_window, answered);
  if (shown.empty()) return;
  // The box goes over the half of the screen that the answer is not in.
  const int left = column == GroupColumn::kLeft ? 38 : 2;
  Window popup_window =
      OpenTitledWindow(visit.kit, {2, left, kPopupSlots + 2, 40}, PopupTitle(answered.text));
  run_popup_screen(visit, windows, popup_window, shown);
}

}  // namespace zarpo::frontend::screens
