// Answering prompts, in screen groups and in follow-up forms.
#include "tests/frontend/screens/screens_fixture.h"

namespace zarpo::test {
namespace {

using namespace std::string_literals;

constexpr int kEditedSlot = 7;

TEST_F(InputScreens, ANewClientStartsOnF1WithTheDefaultsAndTheAgentsState) {
  // Left over from an earlier client; a new one must reset both to 0. The Y below also overrides
  // F3, so F1 comes first.
  link.column_state = {1, 2};
  Start("Y", kKeyF3);
  EXPECT_EQ(ScreenText({0, 0, 7, 80}),
            "╔═══════════════════════════════ PRODUCT : TEST ═══════════════════════════════╗\n"
            "║  The insured                          │                                      ║\n"
            "║ Name:               Client            │ Face amount:                  50,000 ║\n"
            "║ Age:                 35               │ Premium:                    1,234.50 ║\n"
            "║ Smoker:             N              No │ Payments:           L           Level║\n"
            "║ State:              IL                │ Term rider: any?    N              No║\n"
            "║ Born:               07/04/1956        │                                      ║\n");
  EXPECT_EQ(ScreenText({16, 0, 2, 80}),
            "╠═════════════════════════ Press ALT F1 FOR MAIN MENU ═════════════════════════╣\n"
            "║ Who is insured.                                                              ║\n");
  EXPECT_EQ(TextAt(24, 0, 80),
            " F6-> Clear     F7-> Input     F8-> Proposal  F9-> Files     F10->Exit");
  EXPECT_THAT((std::vector{SlotAt(1, 1), SlotAt(2, 2), SlotAt(2, 22), SlotAt(3, 22), SlotAt(23, 7),
                           SlotAt(23, 37)}),
              testing::ElementsAre(8, 5, kEditedSlot, 6, 9, 10));
  EXPECT_EQ(link.column_state.custom_columns + link.column_state.default_set, 0);
}

TEST_F(InputScreens, EveryKindOfAnswerIsStoredAsTyped) {
  Start();
  Answer("Ada Lovelace");
  Answer("42");
  // A letter prompt moves on without Enter, so the next answer already belongs to the state.
  pc.Type(" y");
  Answer("ny");
  Answer("02302000");
  Answer("250000");
  Answer("99.05", "F8");
  EXPECT_EQ(TextAt(4, 22, 17), "Y             Yes");
  EXPECT_EQ(TextAt(6, 22, 17), "03/01/2000");
  EXPECT_EQ(std::string(client.text_vars[1].data(), 22), " Ada Lovelace        \0"s);
  EXPECT_EQ(client.int_vars[1], 42);
  EXPECT_EQ(client.char_vars[1][0], 'Y');
  EXPECT_EQ(client.int_vars[2], 'N' * 256 + 'Y');
  // February 30 rolls over to March 1, which is day 60 of the leap year counted from 0 (31 + 29).
  // Years count from 1860, so the value is 140 + 60 / 366.
  EXPECT_EQ(client.real_vars[1], 60.0 / 366 + 2000 - 1860);
  EXPECT_EQ(client.real_vars[2], 250000);
  EXPECT_EQ(client.real_vars[3], 99.05);
  EXPECT_EQ(pc.TakeBeeps(), 0);
}

TEST_F(InputScreens, ARefusedAnswerBeepsAndStoresNothing) {
  // The age must lie in 15 to 80. 4294968296 is below the limit of 9e9 but would become 1000, the
  // allowed minimum, if cut to 32 bits. The x and the point are refused as they are typed, so
  // those rows need no key. Typing starts afresh after a refused number, but goes on from 2 to 21
  // after a refused point.
  const struct {
    const char *way_there, *typed, *keys;
    Position at;
    std::string shown, retyped;
  } kCases[] = {
      {"Tab", "90", "Enter", {3, 22}, " 90", "  1"},
      {"Tab", "0", "Enter", {3, 22}, "", "  1"},
      {"Tab Tab", "x", "", {4, 22}, "N              No", "N              No"},
      {"Tab Tab Tab Tab", "0032", "Down", {6, 22}, "00/32/1956", "10/32/1956"},
      {"Ctrl-Right", "4294968296", "Up", {2, 62}, "   4,294,968,296", "               1"},
      {"Ctrl-Right", "2.", "", {2, 62}, "               2", "              21"},
  };
  for (const auto& [way_there, typed, keys, at, shown, retyped] : kCases) {
    SCOPED_TRACE(typed);
    Start();
    const auto before = std::tuple(client.int_vars, client.real_vars, client.char_vars);
    pc.Press(way_there);
    // Drops beeps from the way there, so that the count below is the refusal's.
    pc.TakeBeeps();
    Answer(typed, keys);
    EXPECT_EQ(pc.TakeBeeps(), 1);
    EXPECT_EQ(TextAt(at.row, at.column, 17), shown);
    EXPECT_EQ(SlotAt(at.row, at.column), kEditedSlot);
    EXPECT_TRUE(before == std::tuple(client.int_vars, client.real_vars, client.char_vars));
    pc.Type("1");
    EXPECT_EQ(TextAt(at.row, at.column, 17), retyped);
  }
}

TEST_F(InputScreens, AnAnswerRefusedOnTheWayOutIsDroppedAndHarmsNoOtherGroup) {
  Start();
  // Differs from the typed 0 and from the default 0, so an answer stored in the wrong group would
  // show.
  client.int_vars[4] = 3;
  pc.Press("Tab");
  Answer("0", "F3 Tab");
  EXPECT_EQ(TextAt(1, 2, 37), "Rating:               3");
  EXPECT_EQ(TextAt(3, 2, 37), "");
  EXPECT_EQ(client.int_vars[1], 35);
  EXPECT_EQ(client.int_vars[4], 3);
}

TEST_F(InputScreens, PassingAWholeAmountDropsItsFraction) {
  Start();
  // "premium" takes a fraction and "face" does not. Passing "face" cuts 1234.999 to 1234 rather
  // than rounding it to 1235, while the premium keeps its full value.
  client.real_vars[2] = client.real_vars[3] = 1234.999;
  Start("N");
  pc.Press("Ctrl-Right Down Ctrl-Right Down");
  EXPECT_EQ(client.real_vars[2], 1234);
  EXPECT_EQ(client.real_vars[3], 1234.999);
  pc.Press("Ctrl-Left");
  EXPECT_EQ(SlotAt(4, 22), kEditedSlot);
}

TEST_F(InputScreens, ARuleShowsItsEffectAtOnceButOnlyAfterAChange) {
  Start();
  pc.Press("Tab Tab");
  Answer("y", "Up Up");
  Answer("16", "Up");
  EXPECT_EQ(TextAt(4, 22, 17), "N              No");
  // Written behind the program's back while the age is still 16. Two prompts passed unchanged must
  // not run the rules, or this would become N again.
  client.char_vars[1][0] = 'Y';
  pc.Press("Enter Enter");
  EXPECT_EQ(client.char_vars[1][0], 'Y');
}

TEST_F(InputScreens, EnterAsksTheFollowUpsWhoseConditionsHold) {
  Start();
  // Up from the first prompt reaches the last, "rider", and Tab leaves it again. N fulfils the
  // condition of "reason", yet neither key asks it.
  pc.Press("Up Tab Up");
  EXPECT_THAT(ScreenText(), Not(HasSubstr("Reason:")));
  pc.Type("y");
  EXPECT_EQ(ScreenText({1, 1, 5, 42}),
            "╔══════════════ Term rider ══════════════╗\n"
            "║                                        ║\n"
            "║ Amount:                       10,000   ║\n"
            "║                                        ║\n"
            "║ Years:               10                ║\n");
  EXPECT_EQ(TextAt(17, 2, 77), "How much term cover.");
  // 900000 exceeds the limit of 500000 and is not stored. 200000 is above 100000, so the rule sets
  // the years to 5.
  Answer("900000", "F3 Enter");
  Answer("200000");
  EXPECT_EQ(TextAt(5, 23, 3), "  5");
  pc.Press("Enter");
  EXPECT_EQ(TextAt(2, 2, 5), "Name:");
  EXPECT_EQ(client.real_vars[4], 200000);
  EXPECT_EQ(client.int_vars[3], 5);
}

TEST_F(InputScreens, TheGroupDoesNotUndoWhatAFollowUpSet) {
  product.rules = {{.when = {{"extra", sample::input::Is(7)}}, .set = "loan", .to = 'T'}};
  Install();
  Start();
  pc.Press("F3");
  // A rating of 4 asks for the flat extra, and 7 there sets "loan" to T. The group began with N
  // for it, and passing the prompt must not store that N again.
  Answer("4");
  EXPECT_EQ(TextAt(3, 39, 11), "Flat extra:");
  Answer("7", "Esc Tab");
  EXPECT_EQ(TextAt(2, 22, 17), "T           Table");
  EXPECT_EQ(client.char_vars[4][0], 'T');
}

TEST_F(InputScreens, FollowUpsThatCannotBeReadShowAMessage) {
  Patch("POPUP.CTL", 250 + 18, 99);
  // "rating" is the fifteenth prompt. Just "rider" and "rating" have follow-ups, so there is no
  // third popup record to read.
  Patch("PRMPTFLD.CTL", 15 * 338 + 313, 3);
  Start();
  pc.Press("Up Enter");
  EXPECT_EQ(TextAt(15, 41, 38), "Error reading pop mqa");
  pc.Press("Enter F3 Enter");
  EXPECT_EQ(TextAt(15, 41, 38), "Error reading pop");
  EXPECT_EQ(Log(), "Can't read .QA file\r\nCan't read TEST.PDF\\POPUP.CTL\r\n");
}

TEST_F(InputScreens, StrayNumbersInALargePromptFileDoNoHarm) {
  for (int spare = 0; spare < 200; ++spare) product.prompts.push_back({std::to_string(spare)});
  // Variable 100 is still in range, whereas the 101 patched in below is not.
  product.prompts.push_back({"last", "Last:", sample::input::Integer{100, 0, 9, 7}});
  std::get<sample::input::Group>(product.f1).left.push_back("last");
  Install();
  Patch("PRMPTFLD.CTL", 4 * 338 + 66, 101);   // The variable of "smoker".
  Patch("PRMPTFLD.CTL", 3 * 338 + 315, 500);  // The help of "age".
  Patch("PRODSCR.CTL", 29 + 2 * 5, 30000);    // The slot of "born".
  Start();
  pc.Press("Tab");
  // "smoker" and "born" leave their rows blank, and the prompts around them keep their places.
  // Help 500 does not exist, so the help of "name" stays on the screen.
  EXPECT_EQ(ScreenText({4, 2, 4, 23}),
            "                       \n"
            "State:              IL \n"
            "                       \n"
            "Last:                 7\n");
  EXPECT_EQ(TextAt(17, 2, 77), "Who is insured.");
  EXPECT_EQ(Log(), "Prompt 4 is left out: its variable index is out of range\r\n");
}

}  // namespace
}  // namespace zarpo::test
