/*
 * Drives the column setup of KZSCREEN by keys and reads back what it left in the shared block, the
 * shell link and the settings file. With the fixture's defaults, age 35 and no rider, the second
 * default set applies and gives selectors 11 and 12, from which the first two tests start. A test
 * that changes the product must call Install before Start.
 */
#include "tests/frontend/screens/screens_fixture.h"

namespace zarpo::test {
namespace {

using testing::ElementsAre;

class Columns : public InputScreens {
 protected:
  // Both ends are inclusive; the pointer pair is a half-open range, hence last + 1.
  std::vector<int> Selectors(int first, int last) const {
    return {&client.column_map[1][first], &client.column_map[1][last + 1]};
  }
  int SavedFlag() const { return DecodeScreenConfig(pc.Get(kScreenConfigFile)).custom_columns; }
};

TEST_F(Columns, ACustomChoiceLastsUntilAnotherDefaultSetApplies) {
  Start();
  pc.Press("F5 Ins Enter End");
  EXPECT_EQ(ScreenText({1, 1, 5, 77}),
            "╔══════════ CURRENT COLUMNS ══════════╗╔═══ AVAILABLE COLUMN SELECTIONS ════╗\n"
            "║  Not Used                           ║║  Premium                           ║\n"
            "║  Premium                            ║║  Cash value                        ║\n"
            "║  Cash value                         ║║  Death benefit                     ║\n"
            "║  Not Used                           ║╚════════════════════════════════════╝\n");
  pc.Press("Enter Down Del");
  Answer("y", "F1 F8");
  // Ins puts an unused column before 11 and 12, End and Enter fill it with 14, and Del removes 11.
  EXPECT_THAT(Selectors(1, 3), ElementsAre(14, 12, 0));
  EXPECT_EQ(std::string(client.column_headings[4][1].data(), 11), "   Benefit ");
  EXPECT_EQ(std::string(client.column_headings[1][2].data(), 11), "     Total ");
  EXPECT_EQ(SavedFlag(), 1);

  // The rider makes the first default set apply, 11 and 13, so the saved choice no longer counts.
  client.char_vars[3][0] = 'Y';
  Start("N");
  pc.Press("F8");
  EXPECT_THAT(Selectors(1, 3), ElementsAre(11, 13, 0));
  EXPECT_EQ(link.column_state.default_set, 1);
  EXPECT_EQ(SavedFlag(), 0);
}

TEST_F(Columns, ReenteringOrClearingDropsTheChanges) {
  for (const auto& [keys, answer] : {std::pair{"Esc F5 Enter Down Esc Esc", ""}, {"F6", "y"}}) {
    Start();
    pc.Press("F5 Ins");
    pc.Press(keys);
    pc.Type(answer);
    EXPECT_EQ(TextAt(2, 2, 5), "Name:");
    EXPECT_THAT(Selectors(1, 3), ElementsAre(11, 12, 0));
    EXPECT_EQ(SavedFlag(), 0);
  }
}

TEST_F(Columns, InsertingAsksBeforeItPushesOutColumn14AndLeavesTheRest) {
  // Fifteen columns, so that column 14 is in use. Ins shifts 1 to 13 up and Del shifts 2 to 14
  // back, which leaves 14 empty and 15 untouched.
  std::vector<std::string>& columns = product.default_sets[1].columns;
  columns.assign(13, "Premium");
  columns.insert(columns.end(), {"Cash value", "Death benefit"});
  Install();
  Start();
  pc.Press("F5 Ins");
  EXPECT_THAT(ScreenText(), HasSubstr("The Contents of Column 14 will be lost !!!"));
  Answer("n", "Ins");
  EXPECT_EQ(link.column_state.custom_columns, 0);
  Answer("y", "Del Esc");
  EXPECT_THAT(Selectors(13, 16), ElementsAre(11, 0, 14, 0));
}

TEST_F(Columns, WithoutADefaultSetNothingCanBeChanged) {
  Start();
  // Neither default set covers age 76 without a rider; 99 is a mark that an edit would replace.
  client.int_vars[1] = 76;
  client.column_map[1][1] = 99;
  pc.Press("F5 Enter Ins Del Down F8");
  EXPECT_EQ(pc.TakeBeeps(), 3);
  EXPECT_THAT(Selectors(1, 2), ElementsAre(99, 0));
  EXPECT_THAT(ScreenText(), HasSubstr("CURRENT COLUMNS"));
}

}  // namespace
}  // namespace zarpo::test
