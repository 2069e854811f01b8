/*
 * Puts the F3 prompts and their follow-ups back to their defaults and empties the year-by-year
 * tables. clear_modifiers does this after a yes and then rebuilds the default columns. It also
 * marks the agent's state as pending, because the reset may have overwritten it.
 */
#include "frontend/screens/modifiers.h"

#include "common/windows/boxes.h"
#include "frontend/screens/default_columns.h"

namespace zarpo::frontend::screens {
namespace {

void ResetFollowUps(const ProductFiles& product, int popup_number, const SharedBlock& client) {
  const std::optional<PopupRecord> popup = load_popup(product, popup_number);
  // A popup that cannot be read is passed over, so the other prompts still get their defaults.
  if (!popup) return;
  for (const PromptRecord& prompt : load_popup_prompts(product, *popup).value_or(PopupPrompts{})) {
    set_default(prompt, client);
  }
}

}  // namespace

void reset_modifiers(const ProductFiles& product, const SharedBlock& client) {
  for (const PromptRecord& prompt : load_group_prompts(product, kKeyF3).value_or(ScreenGroup{})) {
    set_default(prompt, client);
    if (prompt.popup_number > 0) ResetFollowUps(product, prompt.popup_number, client);
  }
  client.input_tables = {};
}

bool clear_modifiers(Visit& visit) {
  highlight_fkey(visit.bar, kKeyF6);
  Window box = OpenBox(visit.kit, {10, 25, 2, 30});
  WindowWrite(box, {0, 1}, "    Clear all Modifiers ?    ");
  WindowWrite(box, {1, 1}, "      Y = Yes, N = No        ");
  Beep();
  if (!ReadYesOrNo(visit.kit)) return false;

  WindowClear(box);
  WindowWrite(box, {1, 1}, "  Clearing ... Please  wait  ");
  ScreenRefresh(visit.kit);
  reset_modifiers(visit.file_var, visit.client);
  visit.link.column_state.default_set = 0;
  build_default_columns(visit, /*interactive=*/false);
  // The next run_screen_group stores the agent's state again.
  visit.agent_state_pending = true;
  return true;
}

}  // namespace zarpo::frontend::screens
