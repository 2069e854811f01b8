// The rules that say which rate files fit a client, and how each is laid out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/ccd_table.h"
#include "common/bytes.h"

namespace zarpo::calc {

// In the product's directory.
constexpr char kRateControlFile[] = "RATEFILE.CTL";

// Files may hold other values than the ones that these three name; those ask for nothing.
enum class Comparison : std::uint16_t { kAlways, kEqual, kLess, kGreater, kNotEqual };
enum class FieldUse : char { kSkip = 'F', kTake = 'T' };
enum class RateLayout : char {
  kOneRecord = '1',    // The key's record.
  kToLastKey = '2',    // The key's record and those of all higher keys.
  kTriangular = '3',   // A run of records that is one shorter with each key.
  kRectangular = '4',  // A run of the same length for every key.
};

// Compares a variable with the reference of its own type.
struct RateCondition {
  static constexpr std::size_t kSize = 38;
  Operand variable;
  Comparison comparison = Comparison::kAlways;
  std::int16_t word = 0;
  double amount = 0;
  char character = 0;
};

struct RateFieldDesc {
  static constexpr std::size_t kSize = 8;
  static constexpr int kWidest = 30;
  FieldUse use{};
  std::uint16_t target = 0;  // The rate value that takes the field of row 0.
  std::uint16_t width = 0, decimals = 0;
};

struct RateFileRule {
  static constexpr std::size_t kSize = 544, kNameSize = 12;
  std::string file;
  std::array<RateCondition, 5> conditions;
  RateLayout layout{};
  std::uint16_t digits = 0;
  std::int16_t lowest_key = 0, highest_key = 0;
  std::uint16_t records_per_key = 0, field_count = 0;
  Operand sex_code, key;
  std::array<RateFieldDesc, 40> fields;
};

RateFileRule DecodeRateFileRule(ByteReader in);

// Whether all its conditions hold. Nothing when one of them names no variable.
[[nodiscard]] std::optional<bool> RuleFits(const RateFileRule& rule, const CcdTable& tables);

}  // namespace zarpo::calc
