// Starting, moving between the actions, and ending.
#include "tests/frontend/screens/screens_fixture.h"

namespace zarpo::test {
namespace {

// nav_code holds the scan code of the function key for the shell, 0x42 for F8, or 0 after Alt-F1
// and after a confirmed Esc. F8 and F9 leave the screen as it is, the other ways out clear it.
TEST_F(InputScreens, EachWayOutTellsTheShellWhatComesNext) {
  const struct {
    const char *keys, *answer;
    int exit_code, nav_code;
    bool keeps_screen;
  } kCases[] = {{"F8", "", 8, 0x42, true},    {"F3 F9", "", 9, 0x43, true},
                {"F5 F8", "", 8, 0x42, true}, {"F5 F10", "qy", 0, 0x44, false},
                {"Alt-F1", "", 10, 0, false}, {"F3 Esc Esc", "y", 10, 0, false}};
  for (const auto& [keys, answer, exit_code, nav_code, keeps_screen] : kCases) {
    SCOPED_TRACE(keys);
    Start();
    pc.Press(keys);
    pc.Type(answer);
    EXPECT_EQ(pc.ExitCode(), exit_code);
    EXPECT_EQ(client.nav_code(), nav_code);
    EXPECT_EQ(TextAt(0, 33, 14), keeps_screen ? "PRODUCT : TEST" : "");
    EXPECT_EQ(Log(), "");
  }
}

TEST_F(InputScreens, RefusalsLeadBackToTheLastAction) {
  product.f5 = sample::input::Disabled{};
  Install();
  // All four rounds run in one session that began on F3, so each must end with "Rating:" on the
  // screen. Attribute 9 at (23, 37) marks F3 as the action in use; after a start on F1 it is 10.
  Start("N", kKeyF3);
  for (const auto& [keys, answer, beeps] :
       {std::tuple{"F2 F4 F7", "", 3}, {"F5", "", 1}, {"F10", "n", 0}, {"F6", "xn", 2}}) {
    pc.Press(keys);
    pc.Type(answer);
    EXPECT_EQ(pc.TakeBeeps(), beeps) << keys;
    EXPECT_EQ(TextAt(1, 2, 7), "Rating:") << keys;
    EXPECT_EQ(SlotAt(23, 37), 9) << keys;
  }
}

TEST_F(InputScreens, AStartKeyThatCannotRunFallsBackToF1) {
  Start("N", kKeyF4);
  EXPECT_EQ(TextAt(10, 21, 38), "Function Key Not Active");
  pc.Press("Enter");
  EXPECT_EQ(TextAt(2, 2, 5), "Name:");
  // The record at 2 * 89 is F3's. Before the patch F3 can run; after it F3 falls back like F2 and
  // like a code that is no key at all.
  Patch("PRODSCR.CTL", 2 * 89 + 19, 2);
  for (const Key key : {kKeyF2, kKeyF3, Key{0}}) {
    Start("N", key);
    EXPECT_EQ(TextAt(2, 2, 5), "Name:") << key;
  }
}

TEST_F(InputScreens, ClearingResetsTheModifiersTheirFollowUpsAndTheTables) {
  for (const bool asked : {true, false}) {
    Start();
    client.int_vars[1] = 50;
    client.int_vars[2] = EncodeTwoLetters("TX");
    client.int_vars[4] = 9;
    client.real_vars[5] = client.input_tables[5][105] = 1;
    // F6 is either pressed inside the program and confirmed, or given as the start key, where no
    // question comes. Both ways keep the age and reset the rating, its flat extra and the tables,
    // but the state returns to the agent's IL only after the question.
    Start("N", asked ? kKeyF3 : kKeyF6);
    if (asked) {
      pc.Press("F6");
      pc.Type("y");
    }
    EXPECT_EQ(TextAt(3, 2, 37), "Age:                 50");
    EXPECT_EQ(TextAt(5, 22, 2), asked ? "IL" : "TX");
    EXPECT_EQ(client.int_vars[4], 0);
    EXPECT_EQ(client.real_vars[5], 2.5);
    EXPECT_EQ(client.input_tables[5][105], 0);
  }
}

TEST_F(InputScreens, AMissingOrShortFileIsLoggedAndEndsTheProgram) {
  constexpr int kMissing = -1;
  // The sizes 88, 337 and 335 are one byte short of whole records of 89, 338 and 112 bytes, 3 *
  // 112 being 336.
  const std::tuple<const char*, int, const char*> kCases[] = {
      {"TEST.PDF\\PRODSCR.CTL", kMissing, "Problems opening 1 TEST TEST.PDF\\PRODSCR.CTL"},
      {"TEST.PDF\\PRODSCR.CTL", 88, "F1 has no action that can run"},
      {"TEST.PDF\\PRMPTFLD.CTL", 337, "Error reading .QA file"},
      {"TEST.PDF\\SCRNDEPN.CTL", kMissing, "Problems reading TEST.PDF\\SCRNDEPN.CTL"},
      {"TEST.PDF\\MVHELP.CTL", kMissing, "Can't open TEST.PDF\\MVHELP.CTL"},
      {"TEST.PDF\\COLUMN.CTL", 335, "Can't Read .COL file"},
      {"SYSCTL\\KZSYS.KFM", kMissing, "Can't open KZSYS.KFM"},
      {"SYSCTL\\KZSYS.KFM", 189, "Can't read KZSYS.KFM file"},
  };
  for (const auto& [file, size, logged] : kCases) {
    // Puts back what the case before removed or cut.
    Install();
    size == kMissing ? pc.Remove(file) : pc.Put(file, pc.Get(file).substr(0, size));
    Start();
    // Where the program survives its start, F8 brings the failure out.
    if (!pc.ExitCode()) pc.Press("F8");
    EXPECT_EQ(pc.ExitCode(), 1) << logged;
    EXPECT_EQ(Log(), logged + std::string("\r\n"));
    EXPECT_EQ(client.nav_code(), NAV_SCREENS);
  }
}

TEST_F(InputScreens, MissingSettingsAreLoggedAndNotCreated) {
  pc.Remove(kScreenConfigFile);
  Start();
  pc.Press("F8");
  EXPECT_EQ(pc.ExitCode(), 8);
  EXPECT_EQ(Log(), "Can't open file scrn.cfg for update...");
  EXPECT_FALSE(pc.Has(kScreenConfigFile));
}

}  // namespace
}  // namespace zarpo::test
