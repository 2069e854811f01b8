// Level Term 20: what its screens, rates, calculation and proposal agree on. The premium is level
// for twenty years, and then rises every year until the policy ends.
#pragma once

#include "sample/installation/products/client.h"

namespace zarpo::sample::level20 {

constexpr int kOldestAge = 59, kLevelYears = 20, kEndAge = 80;

// Results that the proposal quotes.
constexpr AmountVar kLevelPremium = ResultVar(1), kLevelTotal = ResultVar(2);
constexpr AmountVar kFirstRenewal = ResultVar(3), kHighestFirstRenewal = ResultVar(4);

ProposalSource Proposal(const input::Screens& screens);

}  // namespace zarpo::sample::level20
