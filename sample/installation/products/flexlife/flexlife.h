// FlexLife, a universal life policy: what its screens, rates, calculation and proposal agree on.
#pragma once

#include "sample/installation/products/client.h"

namespace zarpo::sample::flexlife {

constexpr int kOldestAge = 75, kMaturityAge = 100, kSurrenderChargeYears = 15;

// Answers. The analysis export looks for the interest rate in this place.
constexpr AmountVar kCurrentInterest = RealVar(9);
constexpr AmountVar kPlannedPremium = RealVar(2), kFlatExtra = RealVar(4);
constexpr WordVar kPayToAge = IntVar(5), kExtraMortality = IntVar(6), kFlatExtraYears = IntVar(7);
constexpr WordVar kRated = CharVar(2), kOption = CharVar(3), kWaiver = CharVar(4);

// A year-by-year table, which counts only when its answer is T.
struct YearTable {
  WordVar answer;
  int row;
};

constexpr YearTable kPremiums{CharVar(5), 1}, kExtraPremiums{CharVar(6), 2};
constexpr YearTable kWithdrawals{CharVar(7), 3}, kLoans{CharVar(8), 5};

// Rates, each a run of values from the first policy year on. All but the last are per thousand.
constexpr AmountVar kGuaranteedCost = RateValue(100), kCurrentCost = RateValue(200);
constexpr AmountVar kSurrenderRate = RateValue(300), kCorridor = RateValue(400);

// One year's values, from which the report columns are filled.
constexpr AmountVar kOutlay = RateValue(1), kTotalOutlay = RateValue(2), kCashOut = RateValue(3);
constexpr AmountVar kSurrenderCharge = RateValue(4), kDeductions = RateValue(5);
constexpr AmountVar kInterestEarned = RateValue(6);

// The policy is projected twice: at the worst that it allows, and at today's terms.
struct Basis {
  AmountVar account, loan, surrender_value, death_benefit;
  WordVar lapse_year;  // 0 while it is in force.
};

constexpr Basis kGuaranteed{RateValue(10), RateValue(11), RateValue(12), RateValue(13), IntVar(20)};
constexpr Basis kCurrent{RateValue(20), RateValue(21), RateValue(22), RateValue(23), IntVar(21)};

input::Screens InputScreens();
StepWriter Calculation();
ProposalSource Proposal(const input::Screens& screens);

}  // namespace zarpo::sample::flexlife
