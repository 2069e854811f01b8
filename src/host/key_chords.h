// What the keys of today's keyboards mean to the PC. The terminal and the window agree on it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace zarpo::host {

// No program knows this key; it stands in for Alt-F1, which desktops keep for themselves.
constexpr Key kKeyF12 = 0x8600;

// They add up.
constexpr int kNoModifier = 0, kShift = 1, kAlt = 2, kCtrl = 4;

// Nothing for a combination that no program has a use for.
std::optional<Key> KeyOfChord(Key key, int modifiers);

// The keys that type a UTF-8 text. What code page 437 lacks is left out, and so is what it only has
// as the picture of a control code: a typed arrow must not act as Esc.
std::vector<Key> KeysOfText(std::string_view text);

}  // namespace zarpo::host
