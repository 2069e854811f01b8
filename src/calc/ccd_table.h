// The operand tables: how a product's files name the client's data and the working values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "common/shared_block.h"

namespace zarpo::calc {

// Where an array has several rows, the number is that of row 1 and the others follow it.
using TableNumber = std::uint16_t;
constexpr TableNumber kIntVars = 1, kRealVars = 2, kCharVars = 3, kTextVars = 4, kInputTables = 5;
constexpr TableNumber kColumnHeadings = 10, kColumnMap = 14, kColumnValues = 16, kCalcTables = 35;
constexpr TableNumber kResultVars = 40, kCalcBytes = 45, kRateValues = 50, kWordTable = 51;

using MstepIndex = std::uint16_t;

// A table has no type of its own: whoever uses an operand sees it as an amount or as a word.
struct Operand {
  TableNumber table = 0;
  MstepIndex index = 0;
};

using RateValues = std::array<double, 4001>;

// The two tables that live only as long as the calculation.
struct WorkTables {
  RateValues rate_values{};
  std::array<std::uint16_t, 1001> words{};
};

// Each table reaches from its element 0 to the end of its array, because products may index past
// a row into the next. A number that names nothing has an empty one.
using CcdTable = std::array<std::span<std::byte>, 60>;

CcdTable BuildCcdTable(const SharedBlock& block, WorkTables& work);

// Where an element lies, or null when there is no such element.
std::byte* FindAmount(const CcdTable& tables, Operand operand);
std::byte* FindWord(const CcdTable& tables, Operand operand);

// The analyzer cannot tell that an operator uses only the operands that were looked up for it.
// NOLINTBEGIN(clang-analyzer-core.NonNullParamChecker)

// Elements need not be aligned, and the same bytes may be used in both ways.
inline double AmountAt(const std::byte* element) {
  double amount;
  std::memcpy(&amount, element, sizeof amount);
  return amount;
}

inline std::uint16_t WordAt(const std::byte* element) {
  std::uint16_t word;
  std::memcpy(&word, element, sizeof word);
  return word;
}

inline void StoreAmount(std::byte* element, double amount) {
  std::memcpy(element, &amount, sizeof amount);
}

// Keeps the low 16 bits.
inline void StoreWord(std::byte* element, unsigned value) {
  const auto word = static_cast<std::uint16_t>(value);
  std::memcpy(element, &word, sizeof word);
}

// NOLINTEND(clang-analyzer-core.NonNullParamChecker)

}  // namespace zarpo::calc
