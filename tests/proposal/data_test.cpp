/*
 * Checks the steps that turn the shared block's raw variables into text and tables, without
 * running the proposal program. The tests on ProposalData change the block set up by the fixture
 * and read it back through FieldReader, ReadControls and LoadValues. The others build their input
 * by hand and look at single pieces: money, one row of values, the last year shown and the agent's
 * address.
 */
#include "proposal/data/control_variables.h"
#include "proposal/data/fields.h"
#include "proposal/data/people.h"
#include "proposal/pages/table_view.h"
#include "tests/proposal/fixture.h"

namespace zarpo::test {
namespace {

using namespace proposal;
using namespace std::string_literals;
using ProposalData = ProposalTest;

TEST(Money, IsGroupedAndRoundedToCents) {
  // The first entry names std::pair to give the list its type. 999.998 needs its separator only
  // after rounding, and 0.125, which is exact in binary, is a tie that goes to the even digit.
  for (const auto& [value, text] : {std::pair(1234567.891, "1,234,567.89"),
                                    {999.998, "1,000.00"},
                                    {0.125, "0.12"},
                                    {-1234.5, "-1,234.50"},
                                    {0.0, "0.00"},
                                    {1e15, "1,000,000,000,000,000.00"}}) {
    EXPECT_EQ(FormatMoney(value, true), text);
  }
  EXPECT_EQ(FormatMoney(1000.05, false), "1000.05");
}

TEST_F(ProposalData, EachKindOfVariableHasItsText) {
  block.int_vars[9] = EncodeTwoLetters("NY");
  block.result_vars[2] = 12.5;
  FieldReader reader(block, true);
  // The string type keeps zero bytes inside a text, where a plain literal would end. The two bytes
  // of a character variable come out in reverse, so 'f', 0 is read as 0, 'f'. Date 6 is not set by
  // the fixture and reads as 1/1/60.
  for (const auto& [kind, index, text] : {std::tuple(1, 1, "70"s),
                                          {2, 3, "100,000.00"},
                                          {3, 1, "\0f"s},
                                          {4, 1, " Ann" + Blanks(17) + '\0'},
                                          {6, 9, "NY"},
                                          {5, 1, "NY"},
                                          {7, 5, "3/7/91"},
                                          {7, 6, "1/1/60"},
                                          {44, 2, "12.50"}}) {
    EXPECT_EQ(reader.ReadFieldText({static_cast<FieldKind>(kind), index}), text) << kind;
  }
}

TEST_F(ProposalData, ControlVariablesAreKeptInRange) {
  const ControlFields fields{{{FieldKind::kInteger, 2},
                              {FieldKind::kDate, 5},
                              {FieldKind::kInteger, 3},
                              {FieldKind::kInteger, 4}}};
  const auto read = [&] {
    const auto [number, year, column, start] = ReadControls(block, fields, 2001);
    return std::tuple(number, year, column, start);
  };
  // 99 and 50 are the highest column and starting year that are accepted; one more of either falls
  // back to 1 below.
  block.int_vars[3] = 99;
  block.int_vars[4] = 50;
  EXPECT_EQ(read(), std::tuple("07", 1991, 99, 50));
  // A report number keeps its last two digits, so 123 becomes 23. The year 2600 is out of range
  // and gives way to the 2001 passed in.
  block.int_vars = {0, 0, 123, 100, 51};
  block.real_vars[5] = 2600 - kBaseYear;
  EXPECT_EQ(read(), std::tuple("23", 2001, 1, 1));
}

TEST_F(ProposalData, OnlyMarkedColumnsAndLivedYearsAreLoaded) {
  SetColumns(5, 40);
  // Row 1 of the map marks columns by the end of the year and row 0 by the beginning. A mark has
  // to be positive: 7 counts and -1 does not, which leaves column 3 from row 0 and column 5 from
  // row 1.
  block.column_map[1] = {0, 0, -1, 0, 0, 7};
  block.column_map[0][3] = 1;
  const ValueTable table = LoadValues(block);
  ASSERT_EQ(table.column_count(), 2);
  EXPECT_TRUE(table.columns[0].beginning_of_year);
  EXPECT_FALSE(table.columns[1].beginning_of_year);
  // The client is 70, so year 35 is age 105. The block holds values up to year 40, but those after
  // age 105 must not be loaded.
  EXPECT_EQ(table.columns[1].values[35], 5035);
  EXPECT_EQ(table.columns[1].values[36], 0);
  EXPECT_EQ(table.last_value_year, 35);

  // An issue age of 95 is not accepted and reads as 0.
  block.int_vars[1] = 95;
  EXPECT_EQ(LoadValues(block).issue_age, 0);
}

TEST(TableView, LastYearFollowsTheOptionWithinTheValues) {
  // 20 years give a last year of 21, while 3 is raised and gives 16. With values up to year 70,
  // both ALL and 106 stop at 70.
  for (const auto& [option, last_value_year, last_year] :
       {std::tuple("20", 70, 21), {"3", 70, 16}, {"ALL", 70, 70}, {"106", 70, 70}, {"0", 40, 41}}) {
    const ValueTable table{.issue_age = 35, .last_value_year = last_value_year};
    EXPECT_EQ(ViewOf(table, {}, OptionsOf({"", "", "", option})).last_year_shown, last_year);
  }
}

// The format goes by the number as it is printed: rounded, and with its minus sign.
TEST(TableView, LargeValuesAreShownInThousands) {
  // With separators and dollar signs together, a rounded million already goes to thousands. With
  // separators alone, 9,999,999 is still written in full, and its minus sign just fills the cell
  // of ten.
  for (const auto& [separators, dollars, value, cell] :
       {std::tuple("Y", "Y", 999999.0, "  $999,999"),
        {"Y", "Y", 999999.49, "  $999,999"},
        {"Y", "Y", 999999.5, "   $1,000K"},
        {"Y", "Y", 1000000.0, "   $1,000K"},
        {"Y", "Y", -999999.0, " -$999,999"},
        {"Y", "Y", -999999.5, "  -$1,000K"},
        {"Y", "Y", -1000000.0, "  -$1,000K"},
        {"Y", "N", 9999999.0, " 9,999,999"},
        {"Y", "N", 9999999.5, "   10,000K"},
        {"Y", "N", 10000000.0, "   10,000K"},
        {"Y", "N", -9999999.0, "-9,999,999"},
        {"Y", "N", -12345678.0, "  -12,346K"},
        {"N", "Y", 1000000.0, "  $1000000"},
        {"N", "Y", -9999999.5, "  -$10000K"},
        {"N", "N", 12345678.0, "    12346K"},
        {"N", "N", -10000000.0, "   -10000K"},
        // Too wide even in thousands.
        {"Y", "Y", 999999500.0, "%$1,000,000K"}}) {
    // Values are indexed by year, so the entry for year 0 is a filler. The issue age stays 0,
    // which makes year 1 age 1.
    const ValueTable table{.columns = {{.values = {0, value}}}};
    EXPECT_EQ(ValueRow(ViewOf(table, {}, OptionsOf({separators, dollars})), {0, 1, 10, 0, 0}, 1),
              "   1   1"s + cell);
  }
}

TEST(AgentBlock, ShortensWithItsFields) {
  const AgentRecord agent{"Li", "Bo", "1 Elm", "", "Troy", "NY", "12180", "5550142", "12"};
  const std::string indent = Blanks(14);
  // The empty second address line drops out instead of leaving a gap, and seven digits of
  // telephone number get a dash. An empty line closes the block.
  EXPECT_EQ(AgentBlock(DecodeAgentRecord(EncodeAgentRecord(agent))),
            (Lines{" Prepared by:", indent + "Bo Li" + Blanks(30), indent + "1 Elm" + Blanks(27),
                   indent + "Troy, NY  12180", indent + "555-0142", ""}));
}

}  // namespace
}  // namespace zarpo::test
