// The records of a product's steps, rules and constants.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/ccd_table.h"
#include "calc/operators.h"
#include "common/bytes.h"

namespace zarpo::calc {

// In the product's directory.
constexpr char kIndexFile[] = "MLIBINDX.CTL", kRulesFile[] = "FORMRULE.CTL";
constexpr char kStepsFile[] = "MLIBDATA.CTL", kConstantsFile[] = "CONSTANT.CTL";

// What a step or a rule does.
struct MstepOp {
  Operator code = Operator::kStop;
  Operand a, b, r;
};

// Step numbers. A condition that fails takes the alternative.
struct MstepLink {
  std::uint16_t next = 0, alternative = 0;
};

struct Mstep {
  static constexpr std::size_t kSize = 14;
  MstepOp op;
  MstepLink link;
};

// Consecutive rules with one group id form a group.
struct FormRule {
  static constexpr std::size_t kSize = 12;
  std::uint16_t group = 0;
  MstepOp op;
};

// One block of steps that a group of rules may switch off.
struct MlibIndexEntry {
  static constexpr std::size_t kSize = 6;
  std::uint16_t first_step = 0, step_count = 0, first_rule = 0;
};

enum class ConstantType : char { kCharacter = 'C', kInteger = 'I', kAmount = 'R' };

struct ConstantRecord {
  static constexpr std::size_t kSize = 13, kValueSize = 8;
  Operand target;
  std::string value;  // The bytes of an amount, or those of a word and six that do not count.
  ConstantType type{};
};

struct Definitions {
  std::vector<MlibIndexEntry> index;
  std::vector<FormRule> rules;
  std::vector<Mstep> steps;
};

MlibIndexEntry DecodeIndexEntry(ByteReader in);
FormRule DecodeFormRule(ByteReader in);
Mstep DecodeMstep(ByteReader in);
ConstantRecord DecodeConstant(ByteReader in);

}  // namespace zarpo::calc
