/*
 * Turns SDL's keyboard events into keys for the PC's programs. A key press is looked up by its key
 * code, and KeyOfChord then settles what it means together with its modifiers, while text events
 * go straight to KeysOfText. Decode has to see the events in the order they arrive, because each
 * key event sets the flag that decides whether the text behind it counts. A press that no rule
 * here knows gives no key, which leaves ordinary letters to the text events.
 */
#include "host/displays/window_keys.h"

#include <optional>
#include <utility>

#include "host/key_chords.h"
#include "host/pair_table.h"

namespace zarpo::host {
namespace {

using NamedKey = std::pair<SDL_Keycode, Key>;

// clang-format off
constexpr NamedKey kKeys[] = {
    {SDLK_F1, kKeyF1}, {SDLK_F2, kKeyF2}, {SDLK_F3, kKeyF3}, {SDLK_F4, kKeyF4}, {SDLK_F5, kKeyF5},
    {SDLK_F6, kKeyF6}, {SDLK_F7, kKeyF7}, {SDLK_F8, kKeyF8}, {SDLK_F9, kKeyF9},
    {SDLK_F10, kKeyF10}, {SDLK_F12, kKeyF12},
    {SDLK_RETURN, kKeyEnter}, {SDLK_KP_ENTER, kKeyEnter}, {SDLK_ESCAPE, kKeyEsc},
    {SDLK_TAB, kKeyTab}, {SDLK_BACKSPACE, kKeyBackspace},
    {SDLK_UP, kKeyUp}, {SDLK_DOWN, kKeyDown}, {SDLK_LEFT, kKeyLeft}, {SDLK_RIGHT, kKeyRight},
    {SDLK_HOME, kKeyHome}, {SDLK_END, kKeyEnd}, {SDLK_PAGEUP, kKeyPgUp}, {SDLK_PAGEDOWN, kKeyPgDn},
    {SDLK_INSERT, kKeyIns}, {SDLK_DELETE, kKeyDel},
};

// While Num Lock is off.
constexpr NamedKey kKeypad[] = {
    {SDLK_KP_7, kKeyHome}, {SDLK_KP_8, kKeyUp},   {SDLK_KP_9, kKeyPgUp},
    {SDLK_KP_4, kKeyLeft},                        {SDLK_KP_6, kKeyRight},
    {SDLK_KP_1, kKeyEnd},  {SDLK_KP_2, kKeyDown}, {SDLK_KP_3, kKeyPgDn},
    {SDLK_KP_0, kKeyIns},                         {SDLK_KP_PERIOD, kKeyDel},
};
// clang-format on

int ModifiersOf(const SDL_Keysym& pressed) {
  return (pressed.mod & KMOD_SHIFT ? kShift : kNoModifier) |
         (pressed.mod & KMOD_ALT ? kAlt : kNoModifier) |
         (pressed.mod & KMOD_CTRL ? kCtrl : kNoModifier);
}

std::optional<Key> KeyOf(const SDL_Keysym& pressed) {
  const int modifiers = ModifiersOf(pressed);
  std::optional<Key> key = Lookup(kKeys, pressed.sym);
  // With Num Lock or Shift the keypad is not looked up, so that its digits can come as text
  // instead of moving the cursor.
  if (!key && !(pressed.mod & (KMOD_NUM | KMOD_SHIFT))) key = Lookup(kKeypad, pressed.sym);
  if (key) return KeyOfChord(*key, modifiers);

  // By their place in the top row, whatever the layout. The right Alt key is often AltGr.
  if (pressed.mod & KMOD_LALT && pressed.scancode >= SDL_SCANCODE_1 &&
      pressed.scancode <= SDL_SCANCODE_0) {
    // The scancodes run from 1 to 9 and then 0, as the string does: Alt-0 is 9 places behind
    // SDL_SCANCODE_1 and picks '0', which KeyOfChord turns into F10.
    return KeyOfChord("1234567890"[pressed.scancode - SDL_SCANCODE_1], modifiers);
  }
  // Control codes count from 1, so Ctrl-A is 1 and Ctrl-Z is 26. With Shift or Alt held as well
  // there is no key.
  if (modifiers == kCtrl && pressed.sym >= SDLK_a && pressed.sym <= SDLK_z) {
    return static_cast<Key>(pressed.sym - SDLK_a + 1);
  }
  return std::nullopt;
}

}  // namespace

// Ctrl must be the only one of the three modifiers held. KeyOf would make a plain 3 of the same
// press, so a caller has to ask here first if it wants to tell them apart.
bool IsInterrupt(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_c &&
         ModifiersOf(event.key.keysym) == kCtrl;
}

std::vector<Key> WindowKeys::Decode(const SDL_Event& event) {
  if (event.type == SDL_TEXTINPUT && !in_chord_) return KeysOfText(event.text.text);
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return {};
  // Key releases set the flag too, so it falls once the modifiers are let go. The right Alt key is
  // left out because, as AltGr, it types characters that must get through.
  in_chord_ = (event.key.keysym.mod & (KMOD_LALT | KMOD_CTRL | KMOD_GUI)) != 0;
  const std::optional<Key> key = event.type == SDL_KEYDOWN ? KeyOf(event.key.keysym) : std::nullopt;
  return key ? std::vector{*key} : std::vector<Key>{};
}

}  // namespace zarpo::host
