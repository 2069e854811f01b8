/*
 * Shows the group of prompts behind a function key and returns the key to act on next.
 * run_screen_group loads the group, clears what another group left, and runs the form until
 * screen_key_source closes it. An accepted answer is stored if it is new, the dependency rules
 * then run, and Enter may open a table or follow-ups. The key that closes the form travels back in
 * ended_by, and F6 is dealt with here before returning.
 */
#include "frontend/screens/screen_group.h"

#include <utility>

#include "common/exit_codes.h"
#include "common/windows/boxes.h"
#include "frontend/screens/modifiers.h"
#include "frontend/screens/palette.h"
#include "frontend/screens/popup_form.h"
#include "frontend/screens/prompt_form.h"
#include "frontend/screens/table_editor.h"
#include "platform/program.h"

namespace zarpo::frontend::screens {
namespace {

constexpr int kLeftStart = 1, kDividerColumn = 39, kRightStart = 41;

// The slots that may ask for the client's state.
constexpr int kStateSlots[] = {4, 5, 6};

// The answer that opens a prompt's year-by-year table.
constexpr signed char kTableChoice = 'T';

// A group while it runs. Its fields are numbered from 1, in slot order.
struct ScreenForm {
  const Visit& visit;
  GroupWindows& windows;
  PromptForm prompts;
  Key ended_by = kKeyF1;
};

GroupColumn ColumnOf(int field) {
  return field <= kSlotsPerColumn ? GroupColumn::kLeft : GroupColumn::kRight;
}

void ApplyAgentState(const Visit& visit, const ScreenGroup& group) {
  for (const int slot : kStateSlots) {
    if (group[slot].kind() != FieldKind::kTwoLetters) continue;
    StoreVariable(visit.client, group[slot].variable.index, visit.link.screen_config.agent_state);
  }
  // The rules run before the form is laid out, so its fields start with the values that follow
  // from the state.
  eval_dependencies(visit.file_var.rules, visit.client);
}

void LayOut(PromptForm& form, const ScreenGroup& group) {
  Window& window = form.form.window;
  for (int slot = 0; slot < kGroupSlots; ++slot) {
    const PromptRecord& prompt = group[slot];
    const bool left = ColumnOf(slot + 1) == GroupColumn::kLeft;
    const Position at{slot % kSlotsPerColumn, left ? kLeftStart : kRightStart};
    if (prompt.kind() == FieldKind::kLabel) {
      // A left label starts at column 0 with a blank, which puts its text at 1; a right one starts
      // at 40 without a blank.
      WindowWrite(window, {at.row, at.column - 1}, (left ? " " : "") + prompt.text, kLabelSlot);
    }
    define_field(form, slot + 1, prompt, at);
  }
  for (int row = 0; row < kSlotsPerColumn; ++row) {
    WindowWrite(window, {row, kDividerColumn}, "\xB3", kBorderSlot);
  }
}

void confirm_exit_to_menu(const Visit& visit) {
  constexpr std::string_view kQuestion[] = {" All current information will be lost ! ",
                                            " Are you sure you want to exit to the    ",
                                            " main menu (Y/N)? "};
  Window box = OpenBox(visit.kit, {9, 18, 5, 45});
  WriteLines(box, {1, 1}, kQuestion);
  Beep();
  // Any key but Y, in either case, counts as no.
  if (UpperCaseKey(KeyboardRead(visit.kit)) != 'Y') return;
  visit.client.nav_code() = NAV_NONE;
  ExitProgram(KitExit(SCREEN_EXIT_MENU));
}

// The editor stays where it is when no field has the number that is marked.
Key jump_column(Form& form, int fields_ahead) {
  // Fields on one row are kSlotsPerColumn apart, so the row is kept: from field 2, Ctrl-Right
  // marks 2 + kSlotsPerColumn.
  form.marked = form.current + fields_ahead;
  return KIT_GOTO_MARK;
}

std::optional<Key> Refuse() {
  Beep();
  return std::nullopt;
}

std::optional<Key> screen_key_source(ScreenForm& screen, Key key) {
  const PromptRecord& prompt = CurrentPrompt(screen.prompts);
  if (key == '.' && prompt.kind() == FieldKind::kAmount && !prompt.has_cents) return Refuse();
  if (key == kKeyF2 || key == kKeyF4 || key == kKeyF7) return Refuse();
  if (key == kKeyCtrlLeft) return jump_column(screen.prompts.form, -kSlotsPerColumn);
  if (key == kKeyCtrlRight) return jump_column(screen.prompts.form, kSlotsPerColumn);
  // In the F1 group Esc asks about leaving for the menu, and a no keeps the form running. In
  // another group it closes the form like a function key.
  if (key == kKeyEsc && screen.windows.last_group_key == kKeyF1) {
    confirm_exit_to_menu(screen.visit);
    return std::nullopt;
  }
  if (FunctionKeyNumber(key) == 0 && key != kKeyAltF1 && key != kKeyEsc) return key;
  // This key counts even if the current answer is refused, since the form ends then too.
  screen.ended_by = key;
  return CloseForm(screen.prompts);
}

// Tells whether the variable changed.
bool store_screen_field(PromptForm& form) {
  // An unchanged answer returns false, so merely passing through a field does not set off the
  // rules.
  if (!AnswerIsNew(form)) return false;
  StoreAnswer(form);
  return true;
}

void screen_field_accepted(ScreenForm& screen, const PromptRecord& prompt) {
  const Visit& visit = screen.visit;
  PromptForm& form = screen.prompts;
  if (store_screen_field(form) && eval_dependencies(visit.file_var.rules, visit.client)) {
    RefillFields(form);
  }
  // Leaving the field by another key stores the answer but opens neither table nor follow-ups.
  if (form.form.last_key != kKeyEnter) return;
  const GroupColumn column = ColumnOf(form.form.current);
  // The variable is read again because the rules may have changed it since the answer was stored.
  if (ReadVariable(visit.client, prompt.variable) == Value{kTableChoice}) {
    table_editor(visit.client, screen.windows.help_window, prompt, column);
  }
  if (prompt.popup_number > 0) {
    AskFollowUps(visit, screen.windows, prompt, column);
    // A follow-up may have changed a variable of this group, and its field would undo that.
    RefillFields(form);
  }
}

Key show_screen_group(const Visit& visit, GroupWindows& windows, const ScreenGroup& group) {
  ScreenForm screen{visit, windows, {{windows.screen_window, kScreenColours}, visit.client}};
  LayOut(screen.prompts, group);
  RunPromptForm(
      screen.prompts,
      {.key_source = [&](Key key) { return screen_key_source(screen, key); },
       .on_field_entry =
           [&](const PromptRecord& prompt) {
             show_help(windows, visit.file_var.help, prompt.help_number);
           },
       .on_accepted = [&](const PromptRecord& prompt) { screen_field_accepted(screen, prompt); }});
  return screen.ended_by;
}

}  // namespace

std::optional<Key> run_screen_group(Visit& visit, GroupWindows& windows, Key group_key) {
  // The group is loaded first, so a failure leaves the windows and the pending flag untouched.
  const std::optional<ScreenGroup> group = load_group_prompts(visit.file_var, group_key);
  if (!group) return std::nullopt;
  // This is called while last_group_key still names the group shown before.
  ClearOtherGroup(windows, group_key);
  windows.last_group_key = group_key;
  // The flag is used up here, so the state goes into the first group shown after it was set and
  // does not overwrite later answers.
  if (std::exchange(visit.agent_state_pending, false)) ApplyAgentState(visit, *group);
  const Key key = show_screen_group(visit, windows, *group);
  if (key != kKeyF6) return key;
  // A yes leads to the F1 group, with the agent's state pending again; a no shows the same group
  // once more.
  return clear_modifiers(visit) ? kKeyF1 : group_key;
}

}  // namespace zarpo::frontend::screens
