// Client variables, read, stored and tested according to their kind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "common/shared_block.h"

namespace zarpo::frontend::screens {

// An integer or a two-letter code; an amount or a date; a character; a text. The kinds that have no
// variable have the first alternative.
using Value = std::variant<std::monostate, std::int16_t, double, signed char, std::string>;

// Whether prompts of this kind take an answer.
bool HasVariable(FieldKind kind);

// A constant from a control file, which is stored as a variable of that kind would be.
Value DecodeValue(FieldKind kind, std::string_view bytes);

// The index must lie within the array. A text is its whole cell up to a NUL, with the blank that
// the cell begins with.
Value ReadVariable(const SharedBlock& client, FieldRef variable);

// Stores into the array that holds values of this type. A text goes behind the cell's first blank.
void StoreVariable(const SharedBlock& client, int index, const Value& value);

// Files may hold other numbers, which never hold.
enum class Operator : std::int16_t {
  kNever = 0,
  kEqual = 1,
  kLess = 2,
  kGreater = 3,
  kNotEqual = 4,
  kAtMost = 5,
  kAtLeast = 6,
  kAlways = 9,
};

// The constant stays in its stored form, because only the variable tested says how to read it.
struct Comparison {
  Operator op = Operator::kNever;
  std::string constant;
};

// Rules, follow-ups and columns each allow only some operators and kinds, and check that first.
// Where there is no variable, only kAlways holds.
bool Holds(const Comparison& comparison, const SharedBlock& client, FieldRef variable);

}  // namespace zarpo::frontend::screens
