/*
 * Runs whole calculations over small rate files and checks which rates reach the results. The
 * fixture writes a rule file and a data file, ExposeRates installs steps that copy rate values to
 * result variables, and Calculate starts the program, after which the shared block holds what was
 * loaded. Record selection, conditions and digit unpacking are also called directly, without the
 * program. A test has to set the key and sex variables in the block before it calculates, since
 * the rules read them from there.
 */
#include "calc/rates/records.h"
#include "common/bytes.h"
#include "tests/calc/product.h"

namespace zarpo::test {
namespace {

using namespace sample;
using enum calc::Comparison;
using enum calc::RateLayout;
using RateFiles = Product;

// A byte up to 99 is a pair of digits, and one from 160 up is the pair plus 160: AA is 170, hence
// 10, and FF is 255, hence 95. The values between, such as 100 and 159, are no pair. With an odd
// count the last digit may be stored as 50 or as 5, and both give 5.
TEST(RateDigits, AreUnpackedInPairs) {
  EXPECT_EQ(calc::UnpackRateDigits("\xAA\x07\xFF\x63", 8), "10079599");
  EXPECT_EQ(calc::UnpackRateDigits("\x0C\x22\x32", 5), "12345");
  EXPECT_EQ(calc::UnpackRateDigits("\x0C\x22\x05", 5), "12345");
  EXPECT_EQ(calc::UnpackRateDigits("\x64", 2), std::nullopt);
  EXPECT_EQ(calc::UnpackRateDigits("\x9F", 2), std::nullopt);
}

TEST_F(RateFiles, AStoredRuleReadsTheClientsHalfOfTheRecords) {
  ByteWriter rule;
  // The name ends at the space, so the xx is no part of it. The four zero conditions before offset
  // 166 hold for every client here, and the fifth compares character variable 1 with U.
  rule.Bytes("RATES.DB1 xx")
      .PadTo(14 + 4 * 38)
      .I16(3)
      .I16(1)
      .I16(4)
      .PadTo(14 + 4 * 38 + 16)
      .U8('U');
  // Layout 2 with keys from -1 to 1 makes key 0 start at record 1 and take two records. Seven
  // digits fill four bytes. The count of 4 leaves out the fifth field, the one for rate value 30.
  rule.PadTo(204).Bytes("2?").I16(7).I16(-1).I16(1).I16(0).I16(4).I16(3).I16(1).I16(1).I16(1);
  rule.Bytes("F?").I16(0).I16(1).I16(0).Bytes("??").I16(0).I16(9).I16(0);
  rule.Bytes("T?").I16(10).I16(4).I16(2).Bytes("T?").I16(20).I16(2).I16(2);
  rule.Bytes("T?").I16(30).I16(1).I16(0).PadTo(544);
  pc.Put("UL.PDF\\RATEFILE.CTL", rule.bytes() + "a partial record");
  // After record 0, four bytes for M are followed by four for F. Bytes 1 2 3 4 unpack to 0102034:
  // past one skipped digit, 1020 with two decimals is 10.2, and 34 is 0.34. The F half holds a
  // line feed, a carriage return and a Ctrl-Z as data, so records must be cut by length and not at
  // line ends.
  pc.Put("rfdata\\RATES.DB1",
         "........\r\n"
         "\1\2\3\4\x0A\x0D\x1A\x28\r\n"
         "\5\6\7\x08\x5A\x01\x02\x03\r\n");
  ExposeRates();

  for (const auto& [sex, values] :
       {std::pair{'M', std::array{10.2, 50.6, 0.34, 0.78}}, {'F', {1.32, 0.1, 0.64, 0.23}}}) {
    block.char_vars[1] = {sex};
    EXPECT_EQ(Calculate(), 0);
    const ResultVars& got = block.result_vars;
    EXPECT_EQ((std::array{got[10], got[11], got[20], got[21]}), values);
    // Result 12 would be a third row and result 30 the uncounted field, so both stay zero.
    EXPECT_EQ(got[12] + got[30], 0);
  }
  block.char_vars[1] = {'U'};
  ExpectFailure("Incorrect policy", 12);
}

TEST_F(RateFiles, EachLayoutChoosesItsRecords) {
  // One record: key 17 from 15 is record 2. To the last key: 35 to 99 is 65 rows. Triangular: the
  // start adds up shrinking blocks from the lowest key, 30 + 29 + 28 = 87 for key 23 from 20, but
  // the rows are counted from key 0, 30 - 23 = 7. Rectangular: two blocks of ten put key 17 at
  // record 20, while a lowest key of -2 still starts key 0 at record 0.
  const struct {
    RateLayout layout;
    int lowest, highest, per_key, key;
    unsigned first;
    int rows;
  } cases[] = {{kOneRecord, 15, 20, 0, 17, 2, 1},      {kOneRecord, 15, 20, 0, 21, 0, 0},
               {kToLastKey, 0, 99, 0, 35, 35, 65},     {kTriangular, 0, 99, 100, 2, 199, 98},
               {kTriangular, 20, 23, 30, 23, 87, 7},   {kTriangular, 0, 9, 3, 0, 0, 3},
               {kRectangular, 15, 20, 10, 17, 20, 10}, {kRectangular, -2, 5, 10, 0, 0, 10},
               {RateLayout{'5'}, 0, 9, 1, 1, 0, 0}};
  calc::WorkTables work;
  for (const auto& [layout, lowest, highest, per_key, key, first, rows] : cases) {
    block.int_vars[1] = key;
    const calc::RateSelection selection = SelectRates(
        RuleOf({"", {}, layout, kKey, lowest, highest, per_key}), BuildCcdTable(block, work));
    // A key out of range and an unknown layout give no rows, which is not a problem.
    EXPECT_EQ(selection.problem, calc::Problem::kNone);
    EXPECT_EQ(std::pair(selection.first_record, selection.rows), std::pair(first, rows)) << key;
  }
}

TEST_F(RateFiles, WrittenTablesLoadInEveryLayout) {
  ExposeRates();
  block.int_vars[1] = 3;
  block.char_vars[1] = {'F'};
  for (const auto& [layout, second, third] : {std::tuple{kOneRecord, 0.0, 0.0},
                                              {kToLastKey, 40.5, 0.0},
                                              {kTriangular, 31.5, 0.0},
                                              {kRectangular, 31.5, 32.5}}) {
    // Key 3 of 1 to 4 starts at 30.5 for a woman. The next record is key 4 in the second layout,
    // hence 40.5, but row 1 of key 3 in the last two. The triangle has 5 - 3 = 2 rows there, so
    // its third value stays 0.
    const RateTable table{
        "RATES.DB1", {}, layout, kKey, 1, 4, 5, CharVar(1), {{{}, 2}, {RateValue(1), 3, 1}}};
    InstallRules({table});
    pc.Put("rfdata\\RATES.DB1", RateFile(table, [](RateRecord at) {
             // The 99 belongs to the field without a target, and must show up nowhere.
             return std::vector{99.0, at.key * 10 + at.row + at.female * 0.5};
           }));
    EXPECT_EQ(Calculate(), 0);
    EXPECT_THAT(std::span(block.result_vars).subspan(1, 3),
                testing::ElementsAre(30.5, second, third));
  }
}

TEST_F(RateFiles, ConditionsCompareByTheTypeOfTheirVariable) {
  block.int_vars[1] = -5;
  block.real_vars = {0, 100000.0005, 100000.002};
  block.char_vars = {{{}, {'M', 'x'}, {'\x80'}}};
  // Equality of reals has a tolerance, which takes in 0.0005 but not 0.002, while inequality is
  // exact, so 100000.0005 is both equal and unequal to 100000. Characters compare by their first
  // byte and as signed values, which puts 80 hex below A. A condition that always holds does not
  // look up its variable, so index 999 does no harm, but a real comparison with index 101 has no
  // answer.
  const std::pair<calc::RateCondition, std::optional<bool>> cases[] = {
      {When(IntVar(1), kLess, 0), true},         {When(IntVar(1), kGreater, -5), false},
      {When(RealVar(1), kEqual, 100000), true},  {When(RealVar(1), kNotEqual, 100000), true},
      {When(RealVar(2), kEqual, 100000), false}, {When(CharVar(1), kEqual, 'M'), true},
      {When(CharVar(1), kNotEqual, 'M'), false}, {When(CharVar(2), kLess, 'A'), true},
      {When(IntVar(999), kAlways, 0), true},     {When(IntVar(1), calc::Comparison{5}, -5), true},
      {When(ResultVar(1), kEqual, 1), true},     {When(IntVar(101), kEqual, 0), std::nullopt}};
  calc::WorkTables work;
  for (const auto& entry : cases) {
    EXPECT_EQ(RuleFits(RuleOf({.when = {{}, entry.first}}), BuildCcdTable(block, work)),
              entry.second)
        << "case " << &entry - cases;
  }
}

TEST_F(RateFiles, NoFittingRuleSendsTheAgentBackButAKeyOutOfRangeDoesNot) {
  block.int_vars[1] = 1;
  // Key 1 lies outside the range of the fixture's table, so no rates load and the run still
  // succeeds.
  EXPECT_EQ(Calculate(), 0);

  InstallRules({});
  Calculate();
  EXPECT_EQ(ScreenText({.row = 8, .column = 10, .rows = 7, .columns = 62}),
            "╔════════════════════════════════════════════════════════════╗\n"
            "║                                                            ║\n"
            "║    Incorrect policy AD series chosen for this product.     ║\n"
            "║    Hit any key to return to client input to correct        ║\n"
            "║    AD series.                                              ║\n"
            "║                                                            ║\n"
            "╚════════════════════════════════════════════════════════════╝\n");
  EXPECT_EQ(ReadCell({10, 15}).attribute, 79);
  EXPECT_EQ(pc.TakeBeeps(), 1);
  pc.Press("F3");
  EXPECT_EQ(pc.ExitCode(), 12);
}

TEST_F(RateFiles, ARuleOutsideItsFormatIsNamed) {
  using Rule = calc::RateFileRule;
  const std::pair<void (*)(Rule&), std::string> cases[] = {
      {[](Rule& rule) { rule.file = "..\\R.DB1"; }, "not a file name"},
      {[](Rule& rule) { rule.conditions[0] = When(RealVar(101), kLess, 0); }, "no such table"},
      {[](Rule& rule) { rule.key.table = 0; }, "no such table"},
      {[](Rule& rule) { rule.sex_code.index = 101; }, "no such table"},
      {[](Rule& rule) { rule.fields[0].target = 4001; }, "no such table"},
      {[](Rule& rule) { rule.field_count = 41; }, "too many fields"},
      {[](Rule& rule) { rule.fields[0].width = 3; }, "a field does not fit"},
      {[](Rule& rule) { rule.digits = rule.fields[0].width = 31; }, "a field does not fit"},
      {[](Rule& rule) { rule.fields[0].decimals = 3; }, "too many decimals"},
      {[](Rule& rule) { rule.layout = kTriangular, rule.highest_key = 105; }, "too many keys"}};
  for (const auto& [spoil, message] : cases) {
    // The first of the two rules stays valid, with its target on the last rate value, 4000.
    // Records count from 0, so the message must name record 1.
    std::vector rules(2, RuleOf(Table("RATES.DB1", 4000)));
    spoil(rules[1]);
    pc.Put("UL.PDF\\RATEFILE.CTL", EncodeAll(rules));
    ExpectFailure("UL.PDF\\RATEFILE.CTL, record 1: " + message, 10);
  }
}

TEST_F(RateFiles, ADamagedFileIsReported) {
  // The letter is byte 122, between the two ranges that stand for digits.
  pc.Put("rfdata\\RATES.DB1", "z\r\n");
  ExpectFailure("rfdata\\RATES.DB1, record 0: not a pair of digits", 10);
  pc.Put("rfdata\\RATES.DB1", "");
  ExpectFailure("Can't get one record", 10);
  pc.Remove("rfdata\\RATES.DB1");
  // A directory under the file's name can't be read as a file, which ends in code 9, where an
  // empty file ends in 10. The file has to be removed first to free the name.
  std::filesystem::create_directory(pc.Path("rfdata\\RATES.DB1"));
  ExpectFailure("Can't get one record", 9);
}

}  // namespace
}  // namespace zarpo::test
