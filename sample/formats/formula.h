// The variables of a calculation, and formulas over them:
//
//   constexpr WordVar kIssueAge = IntVar(1);
//   constexpr AmountVar kFace = RealVar(1), kFund = RateValue(10), kMortality = RateValue(100);
//   ... Round((kFace - kFund) * kMortality[kYear - 1] / 1000, 2) ...
//
// A formula computes nothing by itself; a StepWriter turns it into steps or rules. Amounts and
// words do not mix without ToAmount and ToWord. Words are unsigned and wrap around.
#pragma once

#include <optional>
#include <vector>

#include "calc/ccd_table.h"
#include "calc/operators.h"

namespace zarpo::sample {

class AmountFormula;
class WordFormula;

struct WordVar {
  calc::Operand operand;
};

struct AmountVar {
  calc::Operand operand;
  // The amount so many elements further on. Only reading can be indexed.
  AmountFormula operator[](const WordFormula& offset) const;
};

constexpr calc::Operand Element(int table, int index) {
  return {static_cast<calc::TableNumber>(table), static_cast<calc::MstepIndex>(index)};
}

// The client's data. A character compares with a literal, as in `CharVar(1) == 'F'`.
constexpr WordVar IntVar(int index) { return {Element(calc::kIntVars, index)}; }
constexpr AmountVar RealVar(int index) { return {Element(calc::kRealVars, index)}; }
constexpr WordVar CharVar(int index) { return {Element(calc::kCharVars, index)}; }

// Rows from 1, at year 0 unless one is given: `InputTable(1)[year]`.
constexpr AmountVar InputTable(int row, int year = 0) {
  return {Element(calc::kInputTables + row - 1, year)};
}
constexpr AmountVar ColumnValue(int column, int year = 0) {
  return {Element(calc::kColumnValues + column - 1, year)};
}
constexpr AmountVar CalcTable(int row, int year = 0) {
  return {Element(calc::kCalcTables + row - 1, year)};
}

// The rate value that a report column shows, in map 1 or 2.
constexpr WordVar ColumnSource(int map, int column) {
  return {Element(calc::kColumnMap + map - 1, column)};
}

constexpr AmountVar ResultVar(int index) { return {Element(calc::kResultVars, index)}; }

// Working values, zero at the start. Rates are loaded into rate values, and report columns are
// filled from them. The StepWriter keeps those from kFirstOwnAmount and kFirstOwnWord on to itself.
constexpr int kFirstOwnAmount = 3000, kFirstOwnWord = 500;
constexpr AmountVar RateValue(int index) { return {Element(calc::kRateValues, index)}; }
constexpr WordVar WorkWord(int index) { return {Element(calc::kWordTable, index)}; }

// A variable, a literal, or an operator with its arguments.
struct Term {
  calc::OperandKind kind;
  calc::Operand variable;
  std::optional<double> literal;
  calc::Operator code = calc::Operator::kNothing;
  std::vector<Term> arguments;
};

class AmountFormula {
 public:
  AmountFormula(AmountVar variable) : term{calc::OperandKind::kAmount, variable.operand} {}
  AmountFormula(double literal) : term{.kind = calc::OperandKind::kAmount, .literal = literal} {}
  explicit AmountFormula(Term whole) : term(std::move(whole)) {}
  Term term;
};

// Also a condition, which holds when it is not 0.
class WordFormula {
 public:
  WordFormula(WordVar variable) : term{calc::OperandKind::kWord, variable.operand} {}
  WordFormula(int literal) : term{.kind = calc::OperandKind::kWord, .literal = literal} {}
  WordFormula(double) = delete;
  explicit WordFormula(Term whole) : term(std::move(whole)) {}
  Term term;
};

AmountFormula operator+(const AmountFormula& a, const AmountFormula& b);
AmountFormula operator-(const AmountFormula& a, const AmountFormula& b);
AmountFormula operator*(const AmountFormula& a, const AmountFormula& b);
AmountFormula operator/(const AmountFormula& a, const AmountFormula& b);
WordFormula operator>(const AmountFormula& a, const AmountFormula& b);
WordFormula operator>=(const AmountFormula& a, const AmountFormula& b);
WordFormula operator<(const AmountFormula& a, const AmountFormula& b);
WordFormula operator<=(const AmountFormula& a, const AmountFormula& b);
WordFormula operator==(const AmountFormula& a, const AmountFormula& b);
WordFormula operator!=(const AmountFormula& a, const AmountFormula& b);

WordFormula operator+(const WordFormula& a, const WordFormula& b);
WordFormula operator-(const WordFormula& a, const WordFormula& b);
WordFormula operator*(const WordFormula& a, const WordFormula& b);
WordFormula operator/(const WordFormula& a, const WordFormula& b);
WordFormula operator>(const WordFormula& a, const WordFormula& b);
WordFormula operator>=(const WordFormula& a, const WordFormula& b);
WordFormula operator<(const WordFormula& a, const WordFormula& b);
WordFormula operator<=(const WordFormula& a, const WordFormula& b);
WordFormula operator==(const WordFormula& a, const WordFormula& b);
WordFormula operator!=(const WordFormula& a, const WordFormula& b);

// Both sides are always computed.
WordFormula operator&&(const WordFormula& a, const WordFormula& b);
WordFormula operator||(const WordFormula& a, const WordFormula& b);

// The base must not be negative.
AmountFormula Power(const AmountFormula& base, const AmountFormula& exponent);

// Halves away from zero; towards zero; and one unit away from zero, even for an exact value.
AmountFormula Round(const AmountFormula& amount, const WordFormula& decimals);
AmountFormula RoundDown(const AmountFormula& amount, const WordFormula& decimals);
AmountFormula RoundUp(const AmountFormula& amount, const WordFormula& decimals);

// Rules cannot use these three.
AmountFormula ToAmount(const WordFormula& word);
WordFormula ToWord(const AmountFormula& amount);
WordFormula AgeToday(const AmountFormula& date_of_birth);

}  // namespace zarpo::sample
