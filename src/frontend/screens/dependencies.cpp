/*
 * Decodes rules of up to five conditions, a target and a value, and applies them to the client's
 * answers. Prompt numbers from the file become variable ids once, at decoding, so
 * eval_dependencies needs no prompt file. IdOf and VariableOf must stay each other's inverse for
 * ids above 0 that are not texts.
 */
#include "frontend/screens/dependencies.h"

#include <algorithm>

#include "common/bytes.h"
#include "common/text.h"

namespace zarpo::frontend::screens {
namespace {

// An empty condition counts as met, while an operand that is not a usable variable must not, so
// the two need different values.
constexpr VariableId kEmptyCondition = 0, kNoVariable = -1;

VariableId IdOf(FieldRef variable) {
  if (variable == FieldRef{}) return kEmptyCondition;
  // Index 0 would give the id of the last variable of another kind.
  if (!HasVariable(variable.kind) || variable.index == 0) return kNoVariable;
  return static_cast<int>(variable.kind) * kLastVariable + variable.index;
}

// Rules neither test nor set texts.
FieldRef VariableOf(VariableId id) {
  // The 1 is taken off first because the index runs to 100. Kind 2 with index 100 has id 300, and
  // 299 gives back kind 2 and index 100, where 300 would give kind 3.
  const auto kind = static_cast<FieldKind>((id - 1) / kLastVariable);
  if (id <= 0 || kind == FieldKind::kText) return {};
  return {kind, (id - 1) % kLastVariable + 1};
}

DependencyRecord DecodeDependencyRecord(ByteReader in, const PromptFile& prompts) {
  DependencyRecord rule;
  // The rule returned here has operand 0 in its first condition, by which DecodeDependencies drops
  // it.
  if (in.At(2).I16() <= 0) return rule;
  in.At(2);
  // The record holds all operands, then all operators, then all constants, so three loops are
  // needed. They take 10, 10 and 105 bytes from 2 on, which puts the target at 127.
  for (RuleCondition& each : rule.conditions) each.operand = IdOf(prompts[in.I16()].variable);
  for (RuleCondition& each : rule.conditions) each.comparison.op = static_cast<Operator>(in.I16());
  for (RuleCondition& each : rule.conditions) each.comparison.constant = in.Bytes(21);
  rule.target = IdOf(prompts[in.I16()].variable);
  rule.assign_value = in.At(131).Bytes(sizeof(double));
  return rule;
}

bool ConditionHolds(const RuleCondition& condition, const SharedBlock& client) {
  if (condition.operand == kEmptyCondition) return true;
  return condition.comparison.op <= Operator::kNotEqual &&
         Holds(condition.comparison, client, VariableOf(condition.operand));
}

}  // namespace

std::vector<DependencyRecord> DecodeDependencies(std::string_view bytes,
                                                 const PromptFile& prompts) {
  constexpr int kSize = DependencyRecord::kSize;
  // The first record is skipped, and at most 100 are read after it.
  std::vector<DependencyRecord> rules =
      DecodeRecords(Slice(bytes, kSize, kMostRules * kSize), kSize,
                    [&](ByteReader in) { return DecodeDependencyRecord(in, prompts); });
  std::erase_if(rules,
                [](const DependencyRecord& rule) { return rule.conditions[0].operand <= 0; });
  return rules;
}

bool eval_dependencies(const std::vector<DependencyRecord>& rules, const SharedBlock& client) {
  const auto holds = [&](const RuleCondition& each) { return ConditionHolds(each, client); };
  bool dependency_changed = false;
  for (const DependencyRecord& rule : rules) {
    const FieldRef target = VariableOf(rule.target);
    if (!HasVariable(target.kind) || !std::ranges::all_of(rule.conditions, holds)) continue;
    StoreVariable(client, target.index, DecodeValue(target.kind, rule.assign_value));
    // This is set even if the stored value equals the old one, so a true result does not prove
    // that an answer changed.
    dependency_changed = true;
  }
  return dependency_changed;
}

}  // namespace zarpo::frontend::screens
