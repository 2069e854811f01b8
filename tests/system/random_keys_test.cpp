// Random keys, from a start inside each interactive program and on wherever they lead.
#include <random>

#include "tests/support/pc.h"
#include "tests/system/abuse.h"

namespace zarpo::test {
namespace {

// Eight runs match the eight adapters in the test below, so each round takes every adapter once.
constexpr int kRunsInARound = 8, kKeysInARun = 250;

struct Place {
  std::string name, script;
  // Must not be empty, since a letter is drawn by a remainder of the size. Repeating a letter
  // raises its odds: in SSAMPCN, S comes up two times in seven.
  std::string letters;  // Those that mean something there.
  std::vector<std::string> command = {"KZSHELL"};
};

// Empty braces for the command replace the default, so the first place starts with no program
// named.
const Place kPlaces[] = {
    {"Logo", "", "YN", {}},
    {"Stacks", "", "YN", {"STKCONF", "/2"}},
    {"Menu", "", "SSAMPCN"},
    {"Client", kToFlexLife, "MFNSPYT"},
    {"Modifiers", kToFlexLife + "key F3\n", "TTEEVIYN"},
    {"Columns", kToFlexLife + "key F5\n", "YN"},
    {"Term", kToLevelTerm, "MFNSPYT"},
    {"Proposal", kToProposal, "ABCDEFGYN"},
    {"Graph", kToProposal + "type D\n", "BLHAMOPD"},
    {"ExitBox", kToProposal + "key F10\n", "N"},
};

// Of 20 equal chances, 8 move, 2 press a leaving or function key, 4 type a digit, 4 a letter of
// the place, 1 an odd word and 1 a printable ASCII character, 32 to 126.
std::string RandomStep(const Place& place, std::mt19937& random) {
  static const Arguments moving = SplitWords(
      "Enter Enter Enter Tab Shift-Tab Backspace Up Down Down Left Right Ctrl-Left "
      "Ctrl-Right Home End PgUp PgDn Ins Del");
  static const Arguments leaving =
      SplitWords("Esc Esc F1 F2 F3 F4 F5 F6 F7 F8 F8 F9 F10 Alt-F1 Shift-F1");
  static const Arguments odd = SplitWords(". - , \" % \\ : * é ░ 999999999999 0.005");
  const auto one_of = [&](const auto& choices) { return choices[random() % choices.size()]; };
  const auto kind = random() % 20;
  if (kind < 8) return "key " + one_of(moving);
  if (kind < 10) return "key " + one_of(leaving);
  if (kind < 14) return "type " + std::to_string(random() % 10);
  if (kind < 18) return std::string("type ") + one_of(place.letters);
  if (kind < 19) return "type " + one_of(odd);
  return std::string("type ") + static_cast<char>(' ' + random() % 95);
}

class RandomKeys : public testing::TestWithParam<Place> {};

TEST_P(RandomKeys, BreakNoProgram) {
  constexpr const char* kAdapters[] = {"vga", "vga-mono", "ega", "ega-mono",
                                       "cga", "hercules", "mda", "text"};
  const Place& place = GetParam();
  for (int start = 0; start < Rounds() * kRunsInARound; ++start) {
    // The start is the seed, and mt19937 gives the same numbers on every platform, so the start
    // named in a failure brings back the same keys.
    std::mt19937 random(start);
    std::string script = place.script;
    for (int i = 0; i < kKeysInARun; ++i) script += RandomStep(place, random) + '\n';
    std::vector<std::string> words = {"--adapter", kAdapters[start % std::size(kAdapters)]};
    words.insert(words.end(), place.command.begin(), place.command.end());

    const DrivesFolder drives;
    drives.InstallSample();
    const ScriptedRun run = RunAbused(drives, script, words);
    EXPECT_TRUE(Survived(run)) << "random start " << start;
    // Random keys may or may not end the program, so three endings pass and any other status
    // fails.
    EXPECT_THAT(run.status, testing::AnyOf(0, kStatusStillWaiting, kStatusStepsLeft))
        << run.error_output;
  }
}

INSTANTIATE_TEST_SUITE_P(From, RandomKeys, testing::ValuesIn(kPlaces),
                         [](const auto& place) { return place.param.name; });

}  // namespace
}  // namespace zarpo::test
