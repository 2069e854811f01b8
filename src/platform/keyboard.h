// The keyboard. Keys typed ahead stay queued from one program to the next.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace zarpo {

// An ordinary key is its character in code page 437; an extended key is its scan code times 256.
using Key = std::uint16_t;

constexpr Key kKeyBackspace = 0x08, kKeyTab = 0x09, kKeyEnter = 0x0D, kKeyEsc = 0x1B;
constexpr Key kKeyShiftTab = 0x0F00;
constexpr Key kKeyF1 = 0x3B00, kKeyF2 = 0x3C00, kKeyF3 = 0x3D00, kKeyF4 = 0x3E00, kKeyF5 = 0x3F00;
constexpr Key kKeyF6 = 0x4000, kKeyF7 = 0x4100, kKeyF8 = 0x4200, kKeyF9 = 0x4300, kKeyF10 = 0x4400;
constexpr Key kKeyHome = 0x4700, kKeyUp = 0x4800, kKeyPgUp = 0x4900;
constexpr Key kKeyLeft = 0x4B00, kKeyRight = 0x4D00;
constexpr Key kKeyEnd = 0x4F00, kKeyDown = 0x5000, kKeyPgDn = 0x5100;
constexpr Key kKeyIns = 0x5200, kKeyDel = 0x5300;
constexpr Key kKeyShiftF1 = 0x5400, kKeyAltF1 = 0x6800;
constexpr Key kKeyCtrlLeft = 0x7300, kKeyCtrlRight = 0x7400;

constexpr bool IsExtended(Key key) { return key > 0xFF; }

// 0 for an ordinary key.
constexpr int ScanCode(Key key) { return key >> 8; }
constexpr Key KeyOfScanCode(int scan_code) { return static_cast<Key>(scan_code << 8); }

// 1 to 10 for F1 to F10, else 0.
constexpr int FunctionKeyNumber(Key key) {
  return key >= kKeyF1 && key <= kKeyF10 ? ScanCode(key) - ScanCode(kKeyF1) + 1 : 0;
}

// Home to Del: the keys of the numeric pad.
constexpr bool IsCursorKey(Key key) { return key >= kKeyHome && key <= kKeyDel; }

constexpr Key UpperCaseKey(Key key) {
  return key >= 'a' && key <= 'z' ? static_cast<Key>(key - 'a' + 'A') : key;
}

// Blocks until there is a key, and takes it.
Key KeyboardRead();

// The same, but gives up after a while.
std::optional<Key> KeyboardReadWithin(std::chrono::milliseconds patience);

// Blocks until there is a key, and leaves it in the queue.
Key KeyboardPeek();

// Takes a key that is already there. It is for looking up from other work, never for waiting.
std::optional<Key> KeyboardPoll();

// How many keys all programs together have taken so far.
std::uint32_t KeysTaken();

// Drops the keys typed ahead.
void KeyboardFlush();

}  // namespace zarpo
