/*
 * Decodes the fixed-size records of the rate control file into rules and tests a rule's conditions
 * against the client's variables. Decoding takes values as they come, even unknown codes; testing
 * and record selection deal with those later. A test has three results, since a condition that
 * points at no variable is an error in the rule and not a mismatch.
 */
#include "calc/rates/rule.h"

#include <cmath>

#include "common/text.h"

namespace zarpo::calc {
namespace {

// Amounts this close count as equal, and still as not equal too.
constexpr double kTolerance = 0.001;

RateCondition DecodeCondition(ByteReader in) {
  // The values are read in the order of the file because a braced list is evaluated from left to
  // right. Arguments in parentheses would not promise that.
  return {{in.U16(), in.U16()}, Comparison{in.U16()}, in.I16(), in.F64(), in.Char()};
}

RateFieldDesc DecodeField(ByteReader in) {
  return {FieldUse{in.Char()}, in.Skip(1).U16(), in.U16(), in.U16()};
}

bool Compare(double variable, Comparison comparison, double reference) {
  switch (comparison) {
    case Comparison::kEqual:
      // The exact test is needed for equal infinities, whose difference is not a number.
      return variable == reference || std::abs(variable - reference) < kTolerance;
    case Comparison::kLess:
      return variable < reference;
    case Comparison::kGreater:
      return variable > reference;
    default:
      return variable != reference;
  }
}

std::optional<bool> Holds(const RateCondition& condition, const CcdTable& tables) {
  const auto& [variable, comparison, word, amount, character] = condition;
  const bool is_present = variable.table >= kIntVars && variable.table <= kCharVars &&
                          comparison >= Comparison::kEqual && comparison <= Comparison::kNotEqual;
  // An unused condition holds, so a rule with none in use fits every client.
  if (!is_present) return true;

  const bool is_amount = variable.table == kRealVars;
  const std::byte* element = is_amount ? FindAmount(tables, variable) : FindWord(tables, variable);
  if (element == nullptr) return std::nullopt;
  if (is_amount) return Compare(AmountAt(element), comparison, amount);
  if (variable.table == kIntVars) {
    return Compare(static_cast<std::int16_t>(WordAt(element)), comparison, word);
  }
  return Compare(static_cast<std::int8_t>(*element), comparison,
                 static_cast<std::int8_t>(character));
}

}  // namespace

RateFileRule DecodeRateFileRule(ByteReader in) {
  RateFileRule rule{.file = std::string(UpTo(in.Text(RateFileRule::kNameSize), ' '))};
  in.Skip(2);
  for (RateCondition& condition : rule.conditions) {
    condition = DecodeCondition(ByteReader(in.Bytes(RateCondition::kSize)));
  }
  rule.layout = RateLayout{in.Char()};
  rule.digits = in.Skip(1).U16();
  rule.lowest_key = in.I16();
  rule.highest_key = in.I16();
  rule.records_per_key = in.U16();
  rule.field_count = in.U16();
  rule.sex_code = {in.U16(), in.U16()};
  rule.key = {in.U16(), in.U16()};
  // The record adds up to 544 bytes: 14 for the name and the gap, 5 * 38 for conditions, 20 for
  // layout, sizes and operands, and 40 * 8 here.
  for (RateFieldDesc& field : rule.fields) {
    field = DecodeField(ByteReader(in.Bytes(RateFieldDesc::kSize)));
  }
  return rule;
}

std::optional<bool> RuleFits(const RateFileRule& rule, const CcdTable& tables) {
  bool fits = true;
  for (const RateCondition& condition : rule.conditions) {
    // Tested even after a mismatch, so that a bad operand is reported whatever the earlier
    // conditions gave.
    const std::optional<bool> holds = Holds(condition, tables);
    if (!holds) return std::nullopt;
    fits = fits && *holds;
  }
  return fits;
}

}  // namespace zarpo::calc
