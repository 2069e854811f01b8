// The operators of steps and rules, and how each one sees its operands A, B and R.
#pragma once

#include <cstdint>

namespace zarpo::calc {

// Files may hold other codes, which do nothing.
enum class Operator : std::uint8_t {
  kStop = 0,
  kMultiply = '*',
  kAdd = '+',
  kSubtract = '-',
  kDivide = '/',
  kCopy = '=',
  kLookUp = '@',
  kPower = '^',
  kCall = 144,
  kNothing = 145,
  kAge = 149,
  kDisplay = 150,
  kRoundUp = 151,
  kRoundDown = 152,
  kRoundHalfUp = 153,
  kWordToAmount = 154,
  kAmountToWord = 155,
  kFillColumns = 157,
  kFillSecondColumns = 158,
  kCopyWord = 159,
  kAnd = 160,
  kOr = 161,
  kGreater = 162,
  kGreaterOrEqual = 163,
  kLess = 164,
  kLessOrEqual = 165,
  kEqual = 166,
  kNotEqual = 167,
  kWordGreater = 168,
  kWordGreaterOrEqual = 169,
  kWordLess = 170,
  kWordLessOrEqual = 171,
  kWordEqual = 172,
  kWordNotEqual = 173,
  kWordAdd = 174,
  kWordSubtract = 175,
  kWordMultiply = 176,
  kWordDivide = 177,
  // The machine's own marks for what cannot be performed. In a file they too do nothing.
  kBadOperand = 254,
  kBadLink = 255,
};

enum class OperandKind : std::uint8_t { kUnused, kAmount, kWord };

struct Signature {
  bool does_something = false;
  bool in_rules = false;  // The rule pass ignores the others.
  OperandKind a = OperandKind::kUnused, b = OperandKind::kUnused, r = OperandKind::kUnused;
};

Signature SignatureOf(Operator code);

}  // namespace zarpo::calc
