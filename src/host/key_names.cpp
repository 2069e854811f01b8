/*
 * Finds the key for a name in a script by searching one table, whose names are also listed in the
 * help text of the options and have to stay in step with it.
 */
#include "host/key_names.h"

#include <utility>

#include "host/pair_table.h"

namespace zarpo::host {
namespace {

// clang-format off
constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"F1", kKeyF1}, {"F2", kKeyF2}, {"F3", kKeyF3}, {"F4", kKeyF4}, {"F5", kKeyF5},
    {"F6", kKeyF6}, {"F7", kKeyF7}, {"F8", kKeyF8}, {"F9", kKeyF9}, {"F10", kKeyF10},
    {"Alt-F1", kKeyAltF1}, {"Shift-F1", kKeyShiftF1},
    {"Enter", kKeyEnter}, {"Esc", kKeyEsc}, {"Backspace", kKeyBackspace},
    {"Tab", kKeyTab}, {"Shift-Tab", kKeyShiftTab},
    {"Up", kKeyUp}, {"Down", kKeyDown}, {"Left", kKeyLeft}, {"Right", kKeyRight},
    {"Ctrl-Left", kKeyCtrlLeft}, {"Ctrl-Right", kKeyCtrlRight},
    {"Home", kKeyHome}, {"End", kKeyEnd}, {"PgUp", kKeyPgUp}, {"PgDn", kKeyPgDn},
    {"Ins", kKeyIns}, {"Del", kKeyDel},
};
// clang-format on

}  // namespace

// The name must match to the letter, case included: "Esc" is found, but "esc" and "F12" give
// nothing.
std::optional<Key> KeyNamed(std::string_view name) { return Lookup(kKeyNames, name); }

}  // namespace zarpo::host
