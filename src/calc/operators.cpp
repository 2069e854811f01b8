/*
 * Tells, for an operator code, whether it does anything, whether rules may use it, and whether A,
 * B and R are amounts, words or unused. Neighbouring codes with one signature share a row of
 * kFamilies, which SignatureOf searches from the top.
 */
#include "calc/operators.h"

namespace zarpo::calc {
namespace {

using enum Operator;
using enum OperandKind;

constexpr bool kStepsOnly = false, kRulesToo = true;

// The codes from first to last.
struct Family {
  // Both ends belong to the family, and so does every number between them.
  Operator first, last;
  bool in_rules;
  OperandKind a = kUnused, b = kUnused, r = kUnused;
};

// Subtract and divide are separate rows despite equal signatures: their codes are 45 and 47, and
// one range would let in 46.
constexpr Family kFamilies[] = {
    {kStop, kStop, kStepsOnly},
    {kMultiply, kAdd, kRulesToo, kAmount, kAmount, kAmount},
    {kSubtract, kSubtract, kRulesToo, kAmount, kAmount, kAmount},
    {kDivide, kDivide, kRulesToo, kAmount, kAmount, kAmount},
    {kCopy, kCopy, kRulesToo, kAmount, kUnused, kAmount},
    // Its A is only where counting starts; the element is found when the step runs.
    {kLookUp, kLookUp, kRulesToo, kUnused, kWord, kAmount},
    {kPower, kPower, kRulesToo, kAmount, kAmount, kAmount},
    {kCall, kCall, kStepsOnly},
    {kAge, kAge, kStepsOnly, kAmount, kUnused, kWord},
    {kDisplay, kDisplay, kStepsOnly, kWord},
    {kRoundUp, kRoundHalfUp, kRulesToo, kAmount, kWord},
    {kWordToAmount, kWordToAmount, kStepsOnly, kWord, kUnused, kAmount},
    {kAmountToWord, kAmountToWord, kStepsOnly, kAmount, kUnused, kWord},
    {kFillColumns, kFillSecondColumns, kStepsOnly, kWord},
    {kCopyWord, kCopyWord, kRulesToo, kWord, kUnused, kWord},
    {kAnd, kOr, kRulesToo, kWord, kWord, kWord},
    {kGreater, kNotEqual, kRulesToo, kAmount, kAmount, kWord},
    {kWordGreater, kWordDivide, kRulesToo, kWord, kWord, kWord},
};

}  // namespace

Signature SignatureOf(Operator code) {
  for (const Family& family : kFamilies) {
    // Code 163 lies between kGreater, 162, and kNotEqual, 167, so it compares two amounts and
    // gives a word.
    if (code >= family.first && code <= family.last) {
      return {true, family.in_rules, family.a, family.b, family.r};
    }
  }
  // Codes without a row, such as kNothing, come out as doing nothing.
  return {};
}

}  // namespace zarpo::calc
