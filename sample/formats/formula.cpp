/*
 * Builds trees of terms out of ordinary C++ expressions. Each operator or function hands its
 * operator code and the terms of its arguments to Apply, which makes them the children of a new
 * term. The children are copies, so a formula does not depend on the life of those it was made
 * from. C++ overloading picks the amount or the word version of an operator, and the class around
 * the result carries its kind into the next choice.
 */
#include "sample/formats/formula.h"

namespace zarpo::sample {
namespace {

using enum calc::Operator;

Term Apply(calc::Operator code, std::vector<Term> arguments) {
  // An operator without a result changes its first operand.
  const calc::Signature signature = calc::SignatureOf(code);
  const bool in_place = signature.r == calc::OperandKind::kUnused;
  return {.kind = in_place ? signature.a : signature.r,
          .code = code,
          .arguments = std::move(arguments)};
}

}  // namespace

AmountFormula AmountVar::operator[](const WordFormula& offset) const {
  // The first argument is the variable itself, as the place to count from, and the offset counts
  // elements: with kMortality at rate value 100 and kYear at 3, kMortality[kYear] reads rate value
  // 103.
  return AmountFormula(Apply(kLookUp, {AmountFormula(*this).term, offset.term}));
}

// The precedence of C++ shapes the tree: kFund + kPremium * kNetShare - kFee becomes a subtraction
// of kFee from the sum of kFund and the product. Plain variables and literals convert to formulas
// on the way in.
AmountFormula operator+(const AmountFormula& a, const AmountFormula& b) {
  return AmountFormula(Apply(kAdd, {a.term, b.term}));
}
AmountFormula operator-(const AmountFormula& a, const AmountFormula& b) {
  return AmountFormula(Apply(kSubtract, {a.term, b.term}));
}
AmountFormula operator*(const AmountFormula& a, const AmountFormula& b) {
  return AmountFormula(Apply(kMultiply, {a.term, b.term}));
}
AmountFormula operator/(const AmountFormula& a, const AmountFormula& b) {
  return AmountFormula(Apply(kDivide, {a.term, b.term}));
}
// Comparing amounts gives a word, so the result can be joined with && and || or used as a
// condition.
WordFormula operator>(const AmountFormula& a, const AmountFormula& b) {
  return WordFormula(Apply(kGreater, {a.term, b.term}));
}
WordFormula operator>=(const AmountFormula& a, const AmountFormula& b) {
  return WordFormula(Apply(kGreaterOrEqual, {a.term, b.term}));
}
WordFormula operator<(const AmountFormula& a, const AmountFormula& b) {
  return WordFormula(Apply(kLess, {a.term, b.term}));
}
WordFormula operator<=(const AmountFormula& a, const AmountFormula& b) {
  return WordFormula(Apply(kLessOrEqual, {a.term, b.term}));
}
WordFormula operator==(const AmountFormula& a, const AmountFormula& b) {
  return WordFormula(Apply(kEqual, {a.term, b.term}));
}
WordFormula operator!=(const AmountFormula& a, const AmountFormula& b) {
  return WordFormula(Apply(kNotEqual, {a.term, b.term}));
}

WordFormula operator+(const WordFormula& a, const WordFormula& b) {
  return WordFormula(Apply(kWordAdd, {a.term, b.term}));
}
WordFormula operator-(const WordFormula& a, const WordFormula& b) {
  return WordFormula(Apply(kWordSubtract, {a.term, b.term}));
}
WordFormula operator*(const WordFormula& a, const WordFormula& b) {
  return WordFormula(Apply(kWordMultiply, {a.term, b.term}));
}
WordFormula operator/(const WordFormula& a, const WordFormula& b) {
  return WordFormula(Apply(kWordDivide, {a.term, b.term}));
}
WordFormula operator>(const WordFormula& a, const WordFormula& b) {
  return WordFormula(Apply(kWordGreater, {a.term, b.term}));
}
WordFormula operator>=(const WordFormula& a, const WordFormula& b) {
  return WordFormula(Apply(kWordGreaterOrEqual, {a.term, b.term}));
}
WordFormula operator<(const WordFormula& a, const WordFormula& b) {
  return WordFormula(Apply(kWordLess, {a.term, b.term}));
}
WordFormula operator<=(const WordFormula& a, const WordFormula& b) {
  return WordFormula(Apply(kWordLessOrEqual, {a.term, b.term}));
}
WordFormula operator==(const WordFormula& a, const WordFormula& b) {
  return WordFormula(Apply(kWordEqual, {a.term, b.term}));
}
WordFormula operator!=(const WordFormula& a, const WordFormula& b) {
  return WordFormula(Apply(kWordNotEqual, {a.term, b.term}));
}

// C++ binds comparisons tighter than these two, so kMonth == 1 && kFund > 0 needs no parentheses:
// the term for "and" gets the two comparisons as its arguments.
WordFormula operator&&(const WordFormula& a, const WordFormula& b) {
  return WordFormula(Apply(kAnd, {a.term, b.term}));
}
WordFormula operator||(const WordFormula& a, const WordFormula& b) {
  return WordFormula(Apply(kOr, {a.term, b.term}));
}

// The ^ sign would not do for this, as C++ binds it looser than + and *.
AmountFormula Power(const AmountFormula& base, const AmountFormula& exponent) {
  return AmountFormula(Apply(kPower, {base.term, exponent.term}));
}

AmountFormula Round(const AmountFormula& amount, const WordFormula& decimals) {
  return AmountFormula(Apply(kRoundHalfUp, {amount.term, decimals.term}));
}
AmountFormula RoundDown(const AmountFormula& amount, const WordFormula& decimals) {
  return AmountFormula(Apply(kRoundDown, {amount.term, decimals.term}));
}
AmountFormula RoundUp(const AmountFormula& amount, const WordFormula& decimals) {
  return AmountFormula(Apply(kRoundUp, {amount.term, decimals.term}));
}

// The kind of the term comes from the operator's result and not from its argument, which is how a
// formula passes from words to amounts and back.
AmountFormula ToAmount(const WordFormula& word) {
  return AmountFormula(Apply(kWordToAmount, {word.term}));
}
WordFormula ToWord(const AmountFormula& amount) {
  return WordFormula(Apply(kAmountToWord, {amount.term}));
}
WordFormula AgeToday(const AmountFormula& date_of_birth) {
  return WordFormula(Apply(kAge, {date_of_birth.term}));
}

}  // namespace zarpo::sample
