// The insured person, whom both products ask about, rate and describe in the same way.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "sample/installation/products/product.h"

namespace zarpo::sample {

// The programs look for these four, and for the names in text variables 1 and 2, in just these
// places.
constexpr WordVar kIssueAge = IntVar(1), kSex = CharVar(1), kClass = CharVar(25);
constexpr AmountVar kFace = RealVar(3);

constexpr WordVar kState = IntVar(2), kReport = IntVar(3), kFirstYearShown = IntVar(4);
constexpr AmountVar kPolicyDate = RealVar(1);

constexpr int kYoungestAge = 18;

struct RiskClass {
  char letter;
  const char* name;
  double mortality;  // As a multiple of a non-smoker's.
};

constexpr std::array<RiskClass, 3> kRiskClasses = {
    {{'P', "Preferred", 0.8}, {'N', "Non-smoker", 1}, {'S', "Smoker", 2}}};

// Deaths in a year among a thousand, with a product's own margin on the force of mortality. A woman
// is rated as a man four years younger.
double DeathsPerThousand(int age, bool female, const RiskClass& risk, double margin);

// The prompts "client", "first", "last", "age", "state", "sex", "class", "policy", "date", "face".
std::vector<input::Prompt> ClientPrompts(int oldest_age);

// Preferred rates begin at a face amount of 100,000.
input::Rule SmallPoliciesAreNotPreferred();

// A proposal with the control variables, the answers and the paragraphs that kClientSummary needs.
ProposalSource ClientProposal(const input::Screens& screens);

extern const std::string kClientSummary, kPageBottom, kSignatures;

// The company and a title, centred above a rule.
std::string PageTop(const std::string& title);

}  // namespace zarpo::sample
