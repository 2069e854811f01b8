// Dependency rules, which make one answer follow from others.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/shared_block.h"
#include "frontend/screens/prompts.h"
#include "frontend/screens/variables.h"

namespace zarpo::frontend::screens {

constexpr std::string_view kDependencyFile = "SCRNDEPN.CTL";

constexpr int kMostRules = 100, kRuleConditions = 5;

// A FieldKind times 100 plus an index of 1 to 100. An empty condition has 0.
using VariableId = int;

struct RuleCondition {
  VariableId operand = 0;
  Comparison comparison;
};

struct DependencyRecord {
  static constexpr std::size_t kSize = 193;
  std::array<RuleCondition, kRuleConditions> conditions;
  VariableId target = 0;
  std::string assign_value;  // In its stored form.
};

// The active rules in file order. The file names variables by their prompts.
std::vector<DependencyRecord> DecodeDependencies(std::string_view bytes, const PromptFile& prompts);

// One pass, in which a rule sees what the earlier ones stored. Tells whether any stored a value.
bool eval_dependencies(const std::vector<DependencyRecord>& rules, const SharedBlock& client);

}  // namespace zarpo::frontend::screens
