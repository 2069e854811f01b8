/*
 * Feeds the byte sequences of terminals to a TerminalKeys decoder and checks the keys that come
 * out. The time is passed in with each call, so nothing sleeps and the moments are exact. A call
 * of Decode without bytes tells the decoder that time has passed, which settles whether a waiting
 * Esc is a key or the start of a sequence.
 */
#include "host/terminal_keys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zarpo::host {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// "^" stands for Esc. The bytes come in pieces of a given size, and then there is silence.
std::vector<Key> KeysOf(std::string bytes, std::size_t piece) {
  std::ranges::replace(bytes, '^', '\x1B');
  TerminalKeys decoder;
  std::vector<Key> keys;
  const auto feed = [&](std::string_view some, Clock::duration time) {
    for (const Key key : decoder.Decode(some, Clock::time_point(time))) keys.push_back(key);
  };
  for (std::size_t at = 0; at < bytes.size(); at += piece) feed(bytes.substr(at, piece), 0s);
  // A second of silence forces out what is still pending, after which no deadline may remain.
  feed("", 1s);
  EXPECT_FALSE(decoder.deadline());
  return keys;
}

TEST(TerminalKeys, KnowsTheUsualTerminalsHoweverTheBytesAreSplit) {
  // The number after the semicolon is 1 plus 1 for Shift, 2 for Alt, 4 for Ctrl and 8 for Meta. So
  // 3 is Alt and 5 is Ctrl, and 133, which is 1 + 4 + 128, is still Ctrl with one more bit set.
  const std::pair<const char*, std::vector<Key>> kCases[] = {
      {"a\r\n\t\x7F\b", {'a', kKeyEnter, kKeyEnter, kKeyTab, kKeyBackspace, kKeyBackspace}},
      {"^OP^[11~^[[A^[P^1", {kKeyF1, kKeyF1, kKeyF1, kKeyF1, kKeyF1}},
      {"^[1;3P^O3P^O1;3P^[11;3~^^OP^^[11~^^[[A^[1;9P^[24~", std::vector(9, kKeyAltF1)},
      {"^[1;2P^O2P^[23~^[25~", std::vector(4, kKeyShiftF1)},
      {"^[1;5D^Od^[1;5C^[1;133C", {kKeyCtrlLeft, kKeyCtrlLeft, kKeyCtrlRight, kKeyCtrlRight}},
      {"^[Z^\t^[1;2A^[1~^0", {kKeyShiftTab, kKeyShiftTab, kKeyUp, kKeyHome, kKeyF10}},
      {"^", {kKeyEsc}},
      {"^^^", {kKeyEsc, kKeyEsc, kKeyEsc}},
      // Unknown sequences and chords vanish, and take nothing with them.
      {"a^[99~^[1;5P^[<0;3;4M^[2$^x^é^[1;99999999999Xb", {'a', 'b'}},
      {"^[1;^[Ba^[1;", {kKeyDown, 'a'}},
      {"éß€←😀\xC3x\xA9\xFFy", {0x82, 0xE1, 'x', 'y'}},
  };
  for (const auto& [bytes, keys] : kCases) {
    for (const std::size_t piece : {1, 100}) EXPECT_EQ(KeysOf(bytes, piece), keys) << bytes;
  }
}

TEST(TerminalKeys, WaitsBrieflyOnEscAndLongerOnASequence) {
  TerminalKeys decoder;
  const Clock::time_point start;
  EXPECT_THAT(decoder.Decode("\x1B", start), IsEmpty());
  EXPECT_THAT(decoder.Decode("", start + 10ms), IsEmpty());
  EXPECT_THAT(decoder.Decode("", start + 100ms), ElementsAre(kKeyEsc));

  EXPECT_THAT(decoder.Decode("\x1B[1;", start + 1s), IsEmpty());
  // The sequence is still open after 200 ms, whereas the lone Esc became a key within 100 ms.
  EXPECT_THAT(decoder.Decode("", start + 1200ms), IsEmpty());
  EXPECT_THAT(decoder.Decode("3P", start + 1300ms), ElementsAre(kKeyAltF1));
}

}  // namespace
}  // namespace zarpo::host
