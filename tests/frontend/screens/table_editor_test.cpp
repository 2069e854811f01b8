/*
 * Opens the year table behind a choice prompt by typing its T, then checks what the editor's keys
 * leave in input_tables. The first index of that array is the table, 1 for payments and 5 for
 * loans, and the second is the year, counted from 1. The last year is the one at age 100, which
 * for age 35 is 100 - 35 + 1 = 66.
 */
#include "tests/frontend/screens/screens_fixture.h"

namespace zarpo::test {
namespace {

class TableEditor : public InputScreens {
 protected:
  void OpenPayments() {
    Start();
    pc.Press("Up Up");
    pc.Type("t");
  }

  std::vector<double> Years(int row, int count) const {
    return {&client.input_tables[row][1], &client.input_tables[row][count + 1]};
  }
};

TEST_F(TableEditor, TypesCopiesAndInterpolatesOnlyInEntryMode) {
  OpenPayments();
  Answer("7i", "Down Up Right");
  Answer("1000.5", "Down Down Enter Enter Enter");
  Answer("1400.5", "Up Up Up Up");
  // The four Ups led from year 6 to year 2, which holds a copy of year 1. From there i fills years
  // 3 to 5 in steps of 400 / 4.
  pc.Type("i");
  EXPECT_EQ(ScreenText({0, 4, 5, 32}),
            "╔═══════ Payments Table ═══════╗\n"
            "║    Age Yr                    ║\n"
            "║     35  1       1,000.50     ║\n"
            "║     36  2       1,000.50     ║\n"
            "║     37  3       1,100.50     ║\n");
  EXPECT_EQ(TextAt(16, 36, 43), "════╧══Press SHIFT-F1 FOR MORE HELP════════");
  pc.Press("Enter Enter End");
  EXPECT_EQ(TextAt(21, 10, 7), "100 66");
  Answer("9", "Shift-F1 Esc");
  EXPECT_EQ(Years(1, 7), (std::vector<double>{1000.5, 1000.5, 1100.5, 1200.5, 1300.5, 1400.5, 0}));
  EXPECT_EQ(client.input_tables[1][66], 9);
  EXPECT_THAT(ScreenText(), Not(testing::ContainsRegex("SHI?FT-F1|Age Yr")));
}

TEST_F(TableEditor, OnlyLoansMayBeNegative) {
  client.input_tables[1][1] = 20;
  OpenPayments();
  Answer("e-5", "Enter Enter Esc F3 Tab");
  EXPECT_EQ(pc.TakeBeeps(), 1);
  pc.Type("t");
  EXPECT_EQ(TextAt(0, 54, 11), "Loans Table");
  Answer("e-5");
  EXPECT_EQ(client.input_tables[1][1], 20);
  EXPECT_EQ(client.input_tables[5][1], -5);
}

TEST_F(TableEditor, StaysClosedForAnAgeOver100) {
  Start();
  pc.Press("F3 Tab");
  // At 101 the number of years, 100 - 101 + 1, is 0.
  client.int_vars[1] = 101;
  pc.Type("t");
  EXPECT_EQ(pc.TakeBeeps(), 1);
  EXPECT_THAT(ScreenText(), Not(HasSubstr("Age Yr")));
}

}  // namespace
}  // namespace zarpo::test
