/*
 * Drives the step machine with short lists of steps and reads the outcome straight from the
 * tables. An operand is a table number and an index, resolved through a table of addresses that
 * point into the shared block and the work tables, so a test can set an input and check a result
 * without copying. Perform wraps one operation in a run, and Run puts step 0 in front. The last
 * tests let the rules change the links of the steps first, and then run those steps.
 */
#include "calc/step_machine.h"

#include <cmath>

#include "calc/arithmetic.h"
#include "calc/rule_pass.h"
#include "sample/formats/formula.h"
#include "tests/support/pc.h"

namespace zarpo::test {
namespace {

using namespace calc;
using enum Operator;

constexpr Operand kA{kRateValues, 1}, kB{kRateValues, 2}, kR{kRateValues, 3};
constexpr Operand kWordA{kWordTable, 1}, kWordB{kWordTable, 2}, kWordR{kWordTable, 3};
// There is no table 44. An operation that reads or writes this operand reports kNoSuchElement, so
// passing it where no fault is expected shows that the operand is ignored.
constexpr Operand kNowhere{44, 0};

// Adds word A to word R, so that R counts how often such a step has run.
constexpr MstepOp kCount{kWordAdd, kWordR, kWordA, kWordR};

class StepMachine : public testing::Test {
 protected:
  StepMachine() { word(kWordA) = 1; }

  double& amount(Operand operand) { return work.rate_values.at(operand.index); }
  std::uint16_t& word(Operand operand) { return work.words.at(operand.index); }

  // The steps from step 1 on. Step 0 must stop the machine whatever it holds.
  std::optional<Fault> Run(std::vector<Mstep> steps) {
    // Performing this step would fault on its operand, and its link leads past the end. A run that
    // arrives at step 0 without a fault has used neither.
    steps.insert(steps.begin(), {{kCopy, kNowhere}, {999}});
    return RunMsteps(tables, steps, {.today = {1990, 7, 2}});
  }

  // A step without a link goes on to step 0, so exactly one operation runs. No fault at all counts
  // as kNone.
  Problem Perform(MstepOp op) { return Run({{op}}).value_or(Fault{}).problem; }

  Pc pc;
  SharedBlock block = *OpenSharedBlock(*AllocateSharedBlock());
  WorkTables work;
  // Holds addresses inside block and work, so it must be declared after both of them.
  CcdTable tables = BuildCcdTable(block, work);
};

TEST_F(StepMachine, TablesStartAtTheirRowAndEndWithTheirArray) {
  // A table begins at its own row but ends with the whole array, so tables 5 to 9 overlap: table 5
  // spans five rows of 848 bytes, and table 9 has just the last one.
  const struct {
    TableNumber table;
    const void* start;
    std::size_t bytes;
  } cases[] = {{1, &block.int_vars, 202},
               {2, &block.real_vars, 808},
               {3, &block.char_vars, 202},
               {4, &block.text_vars, 2222},
               {5, &block.input_tables[1], 4240},
               {9, &block.input_tables[5], 848},
               {10, &block.column_headings[1], 880},
               {13, &block.column_headings[4], 220},
               {14, &block.column_map[1], 80},
               {15, &block.column_map[2], 40},
               {16, &block.column_values[1], 16112},
               {34, &block.column_values[19], 848},
               {35, &block.calc_tables[1], 4240},
               {39, &block.calc_tables[5], 848},
               {40, &block.result_vars, 808},
               {45, &block.calc_bytes, 21},
               {50, &work.rate_values, 32008},
               {51, &work.words, 2002}};
  for (const auto& [table, start, bytes] : cases) {
    SCOPED_TRACE(table);
    EXPECT_EQ(FindWord(tables, {table, 0}), start);
    // Limits go by bytes and not by the type stored. The 21 bytes of table 45 hold two whole
    // amounts, so index 1 is found, but index 2 would need bytes 16 to 23 and is not.
    EXPECT_TRUE(FindAmount(tables, sample::Element(table, bytes / 8 - 1)));
    EXPECT_FALSE(FindAmount(tables, sample::Element(table, bytes / 8)));
    EXPECT_FALSE(FindWord(tables, sample::Element(table, bytes / 2)));
  }
  for (const TableNumber table : {0, 41, 46, 52, 60, 65535})
    EXPECT_FALSE(FindWord(tables, {table}));
}

TEST_F(StepMachine, ComputesWithAmountsAndWithWordsThatWrap) {
  amount(kA) = 4;
  amount(kB) = -0.5;
  for (const auto& [code, result] :
       {std::pair{'*', -2.0}, {'+', 3.5}, {'-', 4.5}, {'/', -8.0}, {'=', 4.0}, {'^', 0.5}}) {
    EXPECT_EQ(Perform({Operator(code), kA, kB, kR}), Problem::kNone);
    EXPECT_EQ(amount(kR), result) << code;
  }
  word(kWordA) = 65000;
  word(kWordB) = 65001;
  // Results are kept modulo 65536: the sum 130001 becomes 64465, and the difference -1 becomes
  // 65535.
  for (const auto& [code, result] :
       {std::pair{174, 64465}, {175, 65535}, {176, 24616}, {177, 0}, {159, 65000}}) {
    EXPECT_EQ(Perform({Operator(code), kWordA, kWordB, kWordR}), Problem::kNone);
    EXPECT_EQ(word(kWordR), result) << code;
  }
  EXPECT_EQ(Perform({.code = Operator{154}, .a = kWordA, .r = kR}), Problem::kNone);
  EXPECT_EQ(amount(kR), 65000);
  // The fraction is cut off before the value wraps, so -1.5 turns into -1 and then 65535. From
  // 65535 up, far below zero and for NaN the word becomes 0.
  for (const auto& [value, result] :
       {std::pair{65534.9, 65534}, {65535.0, 0}, {-1.5, 65535}, {-1e300, 0}, {NAN, 0}}) {
    amount(kA) = value;
    EXPECT_EQ(Perform({.code = Operator{155}, .a = kA, .r = kWordR}), Problem::kNone);
    EXPECT_EQ(word(kWordR), result) << value;
  }
}

TEST_F(StepMachine, ConditionsStoreTheirResultAndChooseTheLink) {
  // From code 160 on: the results for (0, 40000), (40000, 40000) and (40000, 1).
  const char* const truth[] = {"011", "111", "001", "011", "100", "110", "010",
                               "101", "001", "011", "100", "110", "010", "101"};
  constexpr Operand kTaken{kWordTable, 4};
  for (int code = 160; code <= 173; ++code) {
    const bool on_amounts = code >= 162 && code <= 167;
    std::string results;
    // 40000 would be negative as a signed word, so the order of words has to be unsigned. Codes
    // 160 and 161 are logical: 40000 and 1 share no bit, yet 160 gives 1 for them.
    for (const auto& [a, b] : {std::pair{0, 40000}, {40000, 40000}, {40000, 1}}) {
      amount(kA) = word(kWordA) = a;
      amount(kB) = word(kWordB) = b;
      word(kTaken) = 0;
      // A true condition goes to step 2, which sets kTaken to 1 by comparing word A with itself. A
      // false one takes the alternative, 0, and stops. So kTaken must match the stored result.
      EXPECT_FALSE(Run(
          {{{Operator(code), on_amounts ? kA : kWordA, on_amounts ? kB : kWordB, kWordR}, {2, 0}},
           {{kWordEqual, kWordA, kWordA, kTaken}}}));
      EXPECT_EQ(word(kTaken), word(kWordR));
      results += std::to_string(word(kWordR));
    }
    EXPECT_EQ(results, truth[code - 160]) << code;
  }
}

TEST_F(StepMachine, RoundsInPlace) {
  const struct {
    int code;
    double value;
    std::uint16_t decimals;
    double result;
  } cases[] = {{153, 1.005, 2, 1.01},
               {153, 2.4999999, 0, 2},
               {153, -2.5, 0, -3},
               {151, 2.0, 2, 2.01},
               {151, -2.001, 2, -2.01},
               {152, -2.345, 2, -2.34},
               {152, 21474836.478, 2, 21474836.478},
               {152, 1.2345678918, 9, 1.234567891},
               {153, INFINITY, 0, INFINITY}};
  for (const auto& [code, value, decimals, result] : cases) {
    amount(kA) = value;
    word(kWordB) = decimals;
    EXPECT_EQ(Perform({Operator(code), kA, kWordB, kNowhere}), Problem::kNone);
    EXPECT_EQ(amount(kA), result) << code << " of " << value;
  }
}

TEST_F(StepMachine, AgeTurnsAtMidYear) {
  // The same date gives 30 on 1 July 1990 and 31 on 2 July, which is the day that Run passes.
  EXPECT_EQ(AgeFromDate(100.0, {1990, 7, 1}), 30);
  amount(kA) = 100.0;
  EXPECT_EQ(Perform({.code = Operator{149}, .a = kA, .r = kWordR}), Problem::kNone);
  EXPECT_EQ(word(kWordR), 31);
}

TEST_F(StepMachine, LookUpMayLeaveItsRowAndCountBackwards) {
  block.input_tables[2][4] = 7.5;
  // Rows have 106 amounts, so index 100 + 10 of table 5 is element 4 of the next row. The offset
  // 65535 acts as -1 and leads from index 5 of table 6 to the same place.
  for (const auto& [start, offset] : {std::pair{Operand{5, 100}, 10}, {{6, 5}, 65535}}) {
    amount(kR) = 0;
    word(kWordB) = offset;
    EXPECT_EQ(Perform({kLookUp, start, kWordB, kR}), Problem::kNone);
    EXPECT_EQ(amount(kR), 7.5);
  }
}

TEST_F(StepMachine, FillsTheMappedColumnsAndDropsCentsBelowZero) {
  // Entry c of a map row names the rate value that goes to column c. A zero leaves the column as
  // it is, and column 0 is skipped even with a 9 in its entry. Code 157 uses row 1 of the map and
  // code 158 row 2.
  block.column_map[1] = {9, 1, 0, 2};
  block.column_map[2][19] = 2;
  for (YearRow& column : block.column_values) column[1] = 5;
  amount(kA) = -0.5;
  amount(kB) = -1;
  EXPECT_EQ(Perform({Operator{157}, kWordA}), Problem::kNone);
  // Column 1 gets -0.5 cut to 0, and column 3 gets the whole -1. The fives mark columns that were
  // not written.
  for (const auto& [column, value] : {std::pair{0, 5}, {1, 0}, {2, 5}, {3, -1}, {19, 5}}) {
    EXPECT_EQ(block.column_values[column][1], value) << column;
  }
  EXPECT_EQ(Perform({Operator{158}, kWordA}), Problem::kNone);
  EXPECT_EQ(block.column_values[19][1], -1);

  // Row 106 is one past the end of a column and falls into the next column, which columns 1 and 3
  // have. Column 19 is the last, so there the same row is no element.
  word(kWordA) = 106;
  EXPECT_EQ(Perform({Operator{157}, kWordA}), Problem::kNone);
  EXPECT_EQ(Perform({Operator{158}, kWordA}), Problem::kNoSuchElement);
  block.column_map[1][1] = 4001;
  EXPECT_EQ(Perform({Operator{157}, kWordA}), Problem::kNoSuchElement);
}

TEST_F(StepMachine, EachCallReturnsToTheStepAfterIt) {
  // Steps 1 and 2 both call step 5, which goes on to step 4 and then returns, so each call counts
  // twice. Step 3 calls step 0, which ends the run; had it returned to step 4, the count would be
  // 5.
  EXPECT_FALSE(Run({{{kCall}, {5}}, {{kCall}, {5}}, {{kCall}, {0}}, {kCount, {0}}, {kCount, {4}}}));
  EXPECT_EQ(word(kWordR), 4);
}

TEST_F(StepMachine, ReportsWhatCannotBePerformed) {
  amount(kA) = -2;
  amount(kB) = -0.0;
  word(kWordB) = 10;
  // Negative zero counts as zero for a divisor. Ten decimals are one too many, and 3991 + 10 is
  // one past the last rate value, 4000. The final case is false, so its alternative link is the
  // one that fails.
  const std::pair<Mstep, Problem> cases[] = {
      {{{kDivide, kA, kB, kR}}, Problem::kDivideByZero},
      {{{kWordDivide, kWordA, kWordR, kWordR}}, Problem::kDivideByZero},
      {{{kPower, kA, kB, kR}}, Problem::kNegativeBase},
      {{{kPower, kR, kA, kR}}, Problem::kNoFinitePower},
      {{{kRoundDown, kA, kWordB}}, Problem::kTooManyDecimals},
      {{{kAdd, kA, kB, kNowhere}}, Problem::kNoSuchElement},
      {{{kLookUp, {kRateValues, 3991}, kWordB, kR}}, Problem::kNoSuchElement},
      {{{kNothing}, {3}}, Problem::kNoSuchStep},
      {{{kCall}, {60000}}, Problem::kNoSuchStep},
      {{{kGreater, kA, kB, kWordR}, {0, 3}}, Problem::kNoSuchStep}};
  for (const auto& [step, problem] : cases) {
    // A bad link is reported under the step that holds it, here step 2, and not under its target.
    EXPECT_EQ(Run({{{kNothing}, {2}}, step}), (Fault{problem, "MLIBDATA.CTL", 2}));
  }
  EXPECT_EQ(RunMsteps(tables, {}, {}).value().problem, Problem::kNoSuchStep);
}

TEST_F(StepMachine, WhatIsNeverUsedMayHoldAnything) {
  // Covers an unused operand, alternatives not taken, two codes that do nothing, step 4, which the
  // links pass by, and the link of a stop.
  EXPECT_FALSE(Run({{{kCopy, kA, kNowhere, kR}, {2, 999}},
                    {{Operator{254}, kNowhere}, {3, 999}},
                    {{Operator{255}, kNowhere}, {5, 999}},
                    {{kAdd, kNowhere}, {999}},
                    {{kStop, kNowhere}, {999}}}));
}

TEST_F(StepMachine, RulesLinkABlockOutOnlyWhenTheirGroupEndsInOne) {
  amount(kA) = -2;
  amount(kB) = 3;
  // Group 7 starts at rule 0 and ends with -8 < -2, which is 1, so its block is linked out. Group
  // 8 ends with 1 + 1 = 2, which is not 1, so its steps stay linked. The middle rule of group 7
  // names no valid operand, and must be passed over without a fault.
  Definitions product{
      .index = {{1, 3, 0}, {4, 2, 3}},
      .rules = {{7, {kPower, kA, kB, kR}},
                {7, {kAmountToWord, kNowhere}},
                {7, {kLess, kR, kA, kWordB}},
                {8, {kWordAdd, kWordA, kWordB, kWordB}}},
      .steps = {{}, {kCount, {2, 9}}, {kCount, {3}}, {kCount, {4}}, {kCount, {5}}, {kCount, {0}}}};
  EXPECT_FALSE(AnalyzeFormRules(tables, product));
  EXPECT_EQ(amount(kR), -8);
  EXPECT_EQ(word(kWordB), 2);
  EXPECT_EQ(product.steps[1].link.alternative, 9);
  EXPECT_FALSE(RunMsteps(tables, product.steps, {}));
  // Three of the five counting steps still run.
  EXPECT_EQ(word(kWordR), 3);
}

TEST_F(StepMachine, RulesReportWhatCannotBePerformed) {
  // Rule 0 copies a 1, so its block would be linked out, and that needs an existing step other
  // than 0. A fault in an entry is reported against the index file, and one in a rule against the
  // rule file with the number of that rule.
  const std::pair<MlibIndexEntry, Fault> cases[] = {
      {{1, 1, 3}, {Problem::kNoSuchRule, "MLIBINDX.CTL", 0}},
      {{1, 2, 0}, {Problem::kNoSuchStep, "MLIBINDX.CTL", 0}},
      {{1, 0, 0}, {Problem::kNoSuchStep, "MLIBINDX.CTL", 0}},
      {{1, 1, 1}, {Problem::kDivideByZero, "FORMRULE.CTL", 1}},
      {{1, 1, 2}, {Problem::kNoSuchElement, "FORMRULE.CTL", 2}}};
  for (const auto& [entry, fault] : cases) {
    Definitions product{
        {entry},
        {{1, {kCopyWord, kWordA, {}, kWordR}}, {2, {kDivide, kA, kB, kR}}, {3, {kNothing}}},
        {{}, {}}};
    EXPECT_EQ(AnalyzeFormRules(tables, product), fault);
  }
}

}  // namespace
}  // namespace zarpo::test
