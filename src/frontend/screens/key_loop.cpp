/*
 * Runs the input screens as a chain of keys: each action returns the key to act on next, until one
 * leads out or an action fails. RunKeyLoop looks for a way out first and passes the other keys to
 * ActOn. KeyLoop remembers the last action that ran, so that a refused key can lead back to it,
 * and whether that was the column setup, which decides what Leave does with the columns.
 */
#include "frontend/screens/key_loop.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/exit_codes.h"
#include "common/text.h"
#include "common/windows/boxes.h"
#include "frontend/screens/column_setup.h"
#include "frontend/screens/default_columns.h"
#include "frontend/screens/group_windows.h"
#include "frontend/screens/modifiers.h"
#include "frontend/screens/palette.h"
#include "frontend/screens/screen_group.h"

namespace zarpo::frontend::screens {
namespace {

struct WayOut {
  Key key;
  NavCode nav_code;
  int exit_code;
  bool keeps_screen;  // For the next program to draw over.
};

constexpr WayOut kWaysOut[] = {{kKeyF8, NAV_CALC, SCREEN_EXIT_CALC, true},
                               {kKeyF9, NAV_FILEKIT, SCREEN_EXIT_FILEKIT, true},
                               {kKeyF10, NAV_EXIT, SCREEN_EXIT_OK, false},
                               {kKeyAltF1, NAV_NONE, SCREEN_EXIT_MENU, false}};

// Members are destroyed in reverse order, so the windows that the column setup left open go before
// the group windows beneath them.
struct KeyLoop {
  Visit& visit;
  std::optional<Key> previous_key;  // Of the last action that ran.
  bool column_setup_last = false;
  std::optional<GroupWindows> group_windows;
  std::vector<Window> left_open;
};

// Where a key that is refused leads.
Key BackFrom(const KeyLoop& loop) { return loop.previous_key.value_or(kKeyF1); }

void WarnKeyNotActive(WindowKit& kit) {
  Window box = BarWindowOpen(kit, {8, 20, 8, 40}, kHelpSlot);
  WindowBorder(box, kBorderSlot);
  WindowTitle(box, "Warning!", kWarningSlot);
  WindowWrite(box, {2, 1}, "Function Key Not Active");
  WindowWrite(box, {3, 1}, "Press Any Key to Continue ....");
  Beep();
  KeyboardRead(kit);
}

bool confirm_exit(const Visit& visit) {
  Window curtain = BarWindowOpen(visit.kit, kWholeScreen, kCurtainSlot);
  WindowClear(curtain, kDarkShade);
  return ShowExitBox(visit.kit, visit.link.attr_table.monitor_type);
}

std::optional<Key> RunGroup(KeyLoop& loop, Key key) {
  Visit& visit = loop.visit;
  // It is stored before the group runs, so a key refused next leads back to this group.
  loop.previous_key = key;
  loop.column_setup_last = false;
  if (!loop.group_windows) {
    loop.group_windows = OpenGroupWindows(visit.kit, ScreenTitle(visit.file_var));
  }
  return run_screen_group(visit, *loop.group_windows, key);
}

Key RunColumnSetup(KeyLoop& loop, Key key) {
  loop.previous_key = key;
  loop.column_setup_last = true;
  ColumnSetupEnd end = column_setup(loop.visit, key);
  // Windows left by an earlier setup are held until this point, and so outlast the run of the next
  // one.
  loop.left_open = std::move(end.windows);
  // The group window keeps its contents only if the next key belongs to the group it shows.
  if (loop.group_windows) ClearOtherGroup(*loop.group_windows, end.key);
  return end.key;
}

// Gives the key to act on next, or nothing after a failure.
std::optional<Key> run_fkey_action(KeyLoop& loop, Key key) {
  const ProductFiles& product = loop.visit.file_var;
  const auto& [enabled, action, prompt_numbers] = ActionOf(product, key);
  if (enabled && action == KeyAction::kScreenGroup) return RunGroup(loop, key);
  if (enabled && action == KeyAction::kColumnSetup) return RunColumnSetup(loop, key);
  const bool unknown = enabled && action != KeyAction::kNothing;
  if (!enabled || unknown) Beep();
  // Going back to the same key would repeat for ever. If F1 is disabled at the start, no action
  // has run, BackFrom gives F1 again, and the program ends with an error. If F3 is disabled after
  // F2 ran, it beeps and F2 runs again.
  if (!unknown && BackFrom(loop) != key) return BackFrom(loop);
  product.log.Write(Format("F%d has no action that can run\n", FunctionKeyNumber(key)));
  return std::nullopt;
}

// The same for any key that does not leave the input screens.
std::optional<Key> ActOn(KeyLoop& loop, Key key) {
  switch (key) {
    case kKeyF1:
    case kKeyF2:
    case kKeyF3:
    case kKeyF5:
      return run_fkey_action(loop, key);
    // These two never reach run_fkey_action, so an action that the product's file gives F4 has no
    // effect here.
    case kKeyF4:
    case kKeyF7:
      WarnKeyNotActive(loop.visit.kit);
      return BackFrom(loop);
    case kKeyF6:
      (void)clear_modifiers(loop.visit);
      return BackFrom(loop);
    // F10 gets this far only when the agent has declined to exit.
    case kKeyF10:
      return BackFrom(loop);
    default:
      return kKeyF1;
  }
}

int Leave(const KeyLoop& loop, const WayOut& way) {
  const Visit& visit = loop.visit;
  // Answers may have changed in a screen group, so the set is chosen again. After the column setup
  // this is skipped, as a change of set would replace the columns just chosen.
  if (!loop.column_setup_last) build_default_columns(visit, /*interactive=*/false);
  // The rebuild above can clear the flag, so it is stored only now.
  store_scrn_cfg_word(visit.link.column_state.custom_columns, visit.file_var.log);
  visit.client.nav_code() = way.nav_code;
  if (!way.keeps_screen) return KitExit(way.exit_code);
  ScreenRefresh(visit.kit);
  return way.exit_code;
}

}  // namespace

int RunKeyLoop(Visit& visit, Key start_key) {
  KeyLoop loop{visit};
  // The step of the loop runs the action, so continue and a declined exit both go on to ActOn.
  for (std::optional<Key> current_key = start_key; current_key;
       current_key = ActOn(loop, *current_key)) {
    highlight_fkey(visit.bar, *current_key);
    const WayOut* way = std::ranges::find(kWaysOut, *current_key, &WayOut::key);
    if (way == std::end(kWaysOut)) continue;
    if (way->key != kKeyF10 || confirm_exit(visit)) return Leave(loop, *way);
  }
  return SCREEN_EXIT_ERROR;
}

}  // namespace zarpo::frontend::screens
