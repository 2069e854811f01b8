#include "host/terminal_keys.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <utility>

#include "host/key_chords.h"
#include "host/pair_table.h"

namespace zarpo::host {
namespace {

using namespace std::chrono_literals;

constexpr char kEscape = '\x1B', kDelete = '\x7F';

// A sequence that has plainly begun is given longer, for it may be crossing a slow line.
constexpr auto kEscapePatience = 50ms, kSequencePatience = 500ms;

// The sequences without their Esc and without xterm's ";modifiers".
// clang-format off
constexpr std::pair<std::string_view, Key> kSequences[] = {
    {"[A", kKeyUp}, {"[B", kKeyDown}, {"[C", kKeyRight}, {"[D", kKeyLeft},
    {"OA", kKeyUp}, {"OB", kKeyDown}, {"OC", kKeyRight}, {"OD", kKeyLeft},
    {"[H", kKeyHome}, {"OH", kKeyHome}, {"[1~", kKeyHome}, {"[7~", kKeyHome},
    {"[F", kKeyEnd}, {"OF", kKeyEnd}, {"[4~", kKeyEnd}, {"[8~", kKeyEnd},
    {"[2~", kKeyIns}, {"[3~", kKeyDel}, {"[5~", kKeyPgUp}, {"[6~", kKeyPgDn},
    {"OP", kKeyF1}, {"OQ", kKeyF2}, {"OR", kKeyF3}, {"OS", kKeyF4},
    {"[P", kKeyF1}, {"[Q", kKeyF2}, {"[R", kKeyF3}, {"[S", kKeyF4},
    {"[11~", kKeyF1}, {"[12~", kKeyF2}, {"[13~", kKeyF3}, {"[14~", kKeyF4}, {"[15~", kKeyF5},
    {"[17~", kKeyF6}, {"[18~", kKeyF7}, {"[19~", kKeyF8}, {"[20~", kKeyF9}, {"[21~", kKeyF10},
    {"[24~", kKeyF12}, {"[Z", kKeyShiftTab}, {"OM", kKeyEnter},
    // The Linux console.
    {"[[A", kKeyF1}, {"[[B", kKeyF2}, {"[[C", kKeyF3}, {"[[D", kKeyF4}, {"[[E", kKeyF5},
    {"[25~", kKeyShiftF1}, {"\t", kKeyShiftTab},
    // rxvt, to which Shift-F1 and F11 are one key.
    {"[23~", kKeyShiftF1}, {"Od", kKeyCtrlLeft}, {"Oc", kKeyCtrlRight},
};
// clang-format on

// The first key of the input. A length of 0 means that more bytes are needed.
struct Token {
  std::size_t length = 0;
  std::optional<Key> key;
  int modifiers = kNoModifier;
};

std::optional<Key> KeyOfSequence(std::string_view sequence) { return Lookup(kSequences, sequence); }

// xterm sends the sum of the modifiers plus one, and adds Meta and the lock keys above them.
int ModifiersOf(std::string_view digits) {
  constexpr int kMeta = 8;
  int code = 1;
  std::from_chars(digits.data(), digits.data() + digits.size(), code);
  const int held = std::max(code, 1) - 1;
  return (held & (kShift | kAlt | kCtrl)) | (held & kMeta ? kAlt : kNoModifier);
}

// "[" or "O", parameters, and a last character.
Token Interpret(std::string_view sequence) {
  std::string_view number = sequence.substr(1, sequence.size() - 2), modifiers;
  if (const std::size_t semicolon = number.find(';'); semicolon != number.npos) {
    modifiers = number.substr(semicolon + 1);
    number = number.substr(0, semicolon);
  } else if (sequence.front() == 'O') {
    modifiers = std::exchange(number, {});
  }
  if (sequence.back() != '~' && number == "1") number = {};
  const std::string plain = sequence.front() + std::string(number) + sequence.back();
  return {sequence.size(), KeyOfSequence(plain), ModifiersOf(modifiers)};
}

Token ScanSequence(std::string_view input) {
  const std::size_t start = input.starts_with("[[") ? 2 : 1;
  const std::size_t last = input.find_first_not_of("0123456789:;<=>?", start);
  if (last == input.npos) return {};
  // Broken off, perhaps by the next key's Esc.
  if (input[last] < ' ' || input[last] > '~') return {last};
  return Interpret(input.substr(0, last + 1));
}

Token ScanCharacter(std::string_view input) {
  if (input.front() == kDelete) return {1, kKeyBackspace};
  if (input.front() == '\n') return {1, kKeyEnter};
  if (input.front() == '\0') return {1};
  const std::size_t size = std::max(std::countl_one(static_cast<unsigned char>(input.front())), 1);
  for (std::size_t i = 1; i < size; ++i) {
    if (i == input.size()) return {};
    if ((input[i] & 0xC0) != 0x80) return {i};
  }
  const std::vector<Key> keys = KeysOfText(input.substr(0, size));
  return keys.empty() ? Token{size} : Token{size, keys.front()};
}

Token BehindEscape(Token token, int modifiers) {
  if (token.length > 0) ++token.length;
  token.modifiers |= modifiers;
  return token;
}

bool StartsSequence(std::string_view input) {
  return input.starts_with("\x1B[") || input.starts_with("\x1BO");
}

Token Scan(std::string_view input) {
  if (input.front() != kEscape) return ScanCharacter(input);
  const std::string_view rest = input.substr(1);
  if (StartsSequence(input)) return BehindEscape(ScanSequence(rest), kNoModifier);
  if (rest.empty() || rest == "\x1B") return {};
  if (const std::optional<Key> key = KeyOfSequence(rest.substr(0, 1))) return {2, key};
  if (rest.front() == kEscape && !StartsSequence(rest)) return {1, kKeyEsc};
  // An Esc right before another key is how terminals send Alt.
  return BehindEscape(Scan(rest), kAlt);
}

bool IsOnlyEscapes(std::string_view input) {
  return input.find_first_not_of(kEscape) == input.npos;
}

}  // namespace

std::vector<Key> TerminalKeys::Decode(std::string_view bytes, Clock::time_point now) {
  std::vector<Key> keys;
  if (bytes.empty()) {
    if (pending_.empty() || now < *deadline()) return keys;
    if (IsOnlyEscapes(pending_)) keys.assign(pending_.size(), kKeyEsc);
    pending_.clear();
    return keys;
  }
  pending_ += bytes;
  last_byte_ = now;
  while (!pending_.empty()) {
    const Token token = Scan(pending_);
    if (token.length == 0) break;
    pending_.erase(0, token.length);
    if (!token.key) continue;
    if (const auto key = KeyOfChord(*token.key, token.modifiers)) keys.push_back(*key);
  }
  return keys;
}

Deadline TerminalKeys::deadline() const {
  if (pending_.empty()) return std::nullopt;
  return last_byte_ + (IsOnlyEscapes(pending_) ? kEscapePatience : kSequencePatience);
}

}  // namespace zarpo::host
