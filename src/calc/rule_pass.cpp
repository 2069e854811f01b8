/*
 * Runs each index entry's group of rules and, on a verdict of 1, rewrites a link in the product's
 * steps. It has to come before the steps are run, because the step machine translates the links
 * into a program of its own at the start.
 */
#include "calc/rule_pass.h"

#include "calc/step_machine.h"

namespace zarpo::calc {
namespace {

// A group is a run of neighbours, and the first index must exist.
std::size_t LastOfGroup(const std::vector<FormRule>& rules, std::size_t first) {
  std::size_t last = first;
  while (last + 1 < rules.size() && rules[last + 1].group == rules[first].group) ++last;
  return last;
}

[[nodiscard]] bool LinkOut(const MlibIndexEntry& block, std::vector<Mstep>& steps) {
  const std::size_t end = block.first_step + block.step_count;
  // An empty block has no last step, and the link of the one before would lead round in a circle.
  if (block.step_count == 0 || end > steps.size()) return false;
  // For steps 10 to 13, step 10 takes over the link of step 13, so 11 and 12 are passed by as
  // well.
  steps[block.first_step].link.next = steps[end - 1].link.next;
  return true;
}

}  // namespace

std::optional<Fault> AnalyzeFormRules(const CcdTable& tables, Definitions& product) {
  const std::vector<FormRule>& rules = product.rules;
  for (std::size_t entry = 0; entry < product.index.size(); ++entry) {
    const MlibIndexEntry& block = product.index[entry];
    if (block.first_rule >= rules.size()) return Fault{Problem::kNoSuchRule, kIndexFile, entry};

    const std::size_t last = LastOfGroup(rules, block.first_rule);
    for (std::size_t rule = block.first_rule; rule <= last; ++rule) {
      const Problem problem = PerformRule(tables, rules[rule].op);
      if (problem != Problem::kNone) return Fault{problem, kRulesFile, rule};
    }

    // Comparisons store 1 or 0 here; a word other than 1 leaves the block linked as it was.
    const std::byte* verdict = FindWord(tables, rules[last].op.r);
    if (verdict == nullptr) return Fault{Problem::kNoSuchElement, kRulesFile, last};
    if (WordAt(verdict) == 1 && !LinkOut(block, product.steps)) {
      return Fault{Problem::kNoSuchStep, kIndexFile, entry};
    }
  }
  return std::nullopt;
}

}  // namespace zarpo::calc
