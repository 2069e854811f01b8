/*
 * Translates key presses with their modifiers, and typed UTF-8 text, into the keys of the PC.
 * KeyOfChord tries the table of chords first and only then lets a key through unchanged;
 * KeysOfText works without it.
 */
#include "host/key_chords.h"

#include "platform/code_page.h"

namespace zarpo::host {
namespace {

// The sum of the modifiers must match exactly: Alt-Shift-1 adds up to 3, misses the entry for
// Alt-1 and gives nothing.
struct Chord {
  int modifiers;
  Key pressed, meant;
};

// clang-format off
constexpr Chord kChords[] = {
    {kAlt, kKeyF1, kKeyAltF1},       {kNoModifier, kKeyF12, kKeyAltF1},
    {kShift, kKeyF1, kKeyShiftF1},   {kShift, kKeyTab, kKeyShiftTab},
    {kCtrl, kKeyLeft, kKeyCtrlLeft}, {kCtrl, kKeyRight, kKeyCtrlRight},
    {kAlt, '1', kKeyF1}, {kAlt, '2', kKeyF2}, {kAlt, '3', kKeyF3}, {kAlt, '4', kKeyF4},
    {kAlt, '5', kKeyF5}, {kAlt, '6', kKeyF6}, {kAlt, '7', kKeyF7}, {kAlt, '8', kKeyF8},
    {kAlt, '9', kKeyF9}, {kAlt, '0', kKeyF10},
};
// clang-format on

}  // namespace

std::optional<Key> KeyOfChord(Key key, int modifiers) {
  for (const Chord& chord : kChords) {
    if (chord.pressed == key && chord.modifiers == modifiers) return chord.meant;
  }
  // Someone who types capitals often still holds Shift over Enter, Backspace or a cursor key.
  const bool shift_is_idle = !IsExtended(key) || IsCursorKey(key);
  if (modifiers == kNoModifier || (modifiers == kShift && shift_is_idle)) return key;
  return std::nullopt;
}

std::vector<Key> KeysOfText(std::string_view text) {
  std::vector<Key> keys;
  while (!text.empty()) {
    // The first byte is taken whatever it is, so even a stray continuation byte is used up and the
    // loop ends.
    std::size_t size = 1;
    while (size < text.size() && (text[size] & 0xC0) == 0x80) ++size;
    if (const std::optional<std::string> character = FromUtf8(text.substr(0, size))) {
      const Key key = static_cast<unsigned char>(character->front());
      // A real control code is a single byte and passes. A left arrow has three bytes but the code
      // 27, and is dropped; é has two bytes and passes as 130.
      if (size == 1 || key >= ' ') keys.push_back(key);
    }
    text.remove_prefix(size);
  }
  return keys;
}

}  // namespace zarpo::host
