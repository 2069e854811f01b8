// FlexLife's calculation. Money moves at the start of a year, charges are deducted at the start of
// each month, interest is credited at its end, and amounts are rounded to the cent.
#include "sample/installation/products/flexlife/flexlife.h"

namespace zarpo::sample::flexlife {
namespace {

constexpr double kGuaranteedInterest = 3, kLoanInterest = 5;  // Percent a year.
constexpr double kWaiverShare = 0.06;
constexpr int kWaiverEndAge = 65;

// What differs between the two bases.
struct Terms {
  // The load is a fraction of each premium: 2,700 at 0.08 adds 2,484 to the account. The fee is in
  // dollars a month.
  double premium_load, monthly_fee;
  AmountVar cost_rates;
  AmountVar monthly_interest, face;  // Working values that the basis keeps from year to year.
};

constexpr Terms kGuaranteedTerms{0.08, 10, kGuaranteedCost, RateValue(14), RateValue(15)};
constexpr Terms kCurrentTerms{0.06, 6, kCurrentCost, RateValue(24), RateValue(25)};

// What the client asks for this year.
constexpr AmountVar kPremium = RateValue(30), kWithdrawal = RateValue(31), kNewLoan = RateValue(32);

// The subroutines work on a copy of the basis whose turn it is.
constexpr AmountVar kAccount = RateValue(40), kLoan = RateValue(41), kFaceNow = RateValue(42);
constexpr AmountVar kLoad = RateValue(43), kFee = RateValue(44), kCostRate = RateValue(45);
constexpr AmountVar kMonthlyInterest = RateValue(46);
constexpr AmountVar kBenefit = RateValue(47), kFree = RateValue(48), kAmount = RateValue(49);

constexpr WordVar kYear = WorkWord(1), kMonth = WorkWord(2), kAge = WorkWord(3);
constexpr WordVar kInForce = WorkWord(4);

AmountFormula Cents(const AmountFormula& amount) { return Round(amount, 2); }

// Gives the monthly fraction that compounds to the yearly percentage, since a plain twelfth would
// credit too much: 3 percent gives about 0.002466, not 0.0025. It stays unrounded, and only the
// interest it earns is rounded.
AmountFormula Monthly(const AmountFormula& percent) {
  return Power(1 + percent / 100, 1.0 / 12) - 1;
}

void SetToZero(StepWriter& steps, std::initializer_list<AmountVar> variables) {
  for (const AmountVar variable : variables) steps.Set(variable, 0);
}

// The requests are set to zero first, because a table is read only when its answer is T and last
// year's amount would otherwise stay. The premium table replaces the planned premium, so it must
// be read before the extra premiums, which add to what is there.
void ReadRequests(StepWriter& steps) {
  const auto from_table = [&](YearTable table, AmountVar target, const AmountFormula& base) {
    steps.SkipWhen(table.answer != 'T',
                   [&] { steps.Set(target, base + InputTable(table.row)[kYear]); });
  };
  SetToZero(steps, {kPremium, kWithdrawal, kNewLoan});
  steps.If(kAge < kPayToAge, [&] { steps.Set(kPremium, kPlannedPremium); });
  from_table(kPremiums, kPremium, 0);
  from_table(kExtraPremiums, kPremium, kPremium);
  from_table(kWithdrawals, kWithdrawal, 0);
  from_table(kLoans, kNewLoan, 0);
  // The charge is based on kFace, not kFaceNow, so a withdrawal does not lower it.
  steps.Set(kSurrenderCharge, Cents(kFace * kSurrenderRate[kYear - 1] / 1000));
}

// Used twice a year: as the limit for withdrawals and loans, and as the surrender value at the
// year's end.
void FindFreeValue(StepWriter& steps) {
  steps.Set(kFree, Cents(kAccount - kSurrenderCharge - kLoan));
  steps.AtLeast(kFree, 0);
}

// The loan is not taken off here, since the monthly cost is charged on the whole benefit, and
// ProjectBasis deducts it later. With the level option, a face amount of 100,000, an account of
// 50,000 and a corridor of 2.5, the benefit is 125,000.
void FindBenefit(StepWriter& steps) {
  steps.Set(kBenefit, kFaceNow);
  steps.SkipWhen(kOption != 'B', [&] { steps.Set(kBenefit, kFaceNow + kAccount); });
  steps.AtLeast(kBenefit, Round(kAccount * kCorridor[kYear - 1], 0));
}

void MoveMoney(StepWriter& steps) {
  steps.Set(kOutlay, kPremium);
  steps.Set(kAccount, kAccount + Cents(kPremium * (1 - kLoad)));

  // The premium is already in the account, so it can be withdrawn or borrowed in the same year.
  steps.Call("free value");
  steps.Set(kCashOut, kWithdrawal);
  steps.AtMost(kCashOut, kFree);
  steps.Set(kAccount, kAccount - kCashOut);
  steps.SkipWhen(kOption == 'B', [&] {
    steps.Set(kFaceNow, kFaceNow - kCashOut);
    steps.AtLeast(kFaceNow, 0);
  });

  steps.Set(kAmount, kNewLoan);
  // With 5,000 free and 2,000 withdrawn, at most 3,000 can be borrowed. A repayment stops at the
  // loan: -4,000 against 3,000 owed becomes -3,000, and lowers the cash taken out.
  steps.AtMost(kAmount, kFree - kCashOut);
  steps.AtLeast(kAmount, 0 - kLoan);
  steps.Set(kLoan, kLoan + kAmount);
  steps.Set(kCashOut, kCashOut + kAmount);
}

void ApplyRating(StepWriter& steps) {
  // The percentage comes first, so that it does not raise the flat extra too: a rate of 4 with 50
  // percent and a flat 2.50 becomes 8.50.
  steps.Set(kCostRate, kCostRate * (1 + ToAmount(kExtraMortality) / 100));
  steps.If(kYear <= kFlatExtraYears, [&] { steps.Set(kCostRate, kCostRate + kFlatExtra); });
}

void RunMonth(StepWriter& steps) {
  steps.Call("benefit");
  // The rate is yearly and per thousand, hence 12 times 1,000. A benefit of 100,000, an account of
  // 10,000 and a rate of 4 cost 30.00, and a fee of 6 makes it 36.00.
  steps.Set(kAmount, kFee + Cents((kBenefit - kAccount) * kCostRate / 12000));
  steps.SkipWhen(kWaiver != 'Y', [&] {
    steps.If(kAge < kWaiverEndAge,
             [&] { steps.Set(kAmount, kAmount + Cents(kAmount * kWaiverShare)); });
  });
  steps.Set(kAccount, Cents(kAccount - kAmount));
  steps.Set(kDeductions, kDeductions + kAmount);
  // RunYear tests this flag before each month, so the remaining months are skipped.
  steps.If(kAccount < kLoan, [&] { steps.Set(kInForce, 0); });

  // What has been borrowed earns only the guaranteed interest.
  steps.Set(kAmount, Cents((kAccount - kLoan) * kMonthlyInterest +
                           kLoan * kGuaranteedTerms.monthly_interest));
  steps.Set(kAccount, Cents(kAccount + kAmount));
  steps.Set(kInterestEarned, kInterestEarned + kAmount);
}

void RunYear(StepWriter& steps) {
  steps.Set(kInForce, 1);
  MoveMoney(steps);
  steps.SkipWhen(kRated != 'Y', [&] { ApplyRating(steps); });
  steps.For(kMonth, 1, 12, [&] { steps.If(kInForce, [&] { RunMonth(steps); }); });
  // A year's loan interest is added after the last month's lapse test, so it first counts against
  // the account in the next year. The free value and the benefit are then found again, because
  // ProjectBasis keeps them as year-end values.
  steps.Set(kLoan, Cents(kLoan * (1 + kLoanInterest / 100)));
  steps.Call("free value");
  steps.Call("benefit");
}

void ClearBasis(StepWriter& steps, const Basis& basis) {
  SetToZero(steps, {basis.account, basis.loan, basis.surrender_value, basis.death_benefit});
}

// Also leaves the year's outlay, cash, deductions and interest on this basis.
void ProjectBasis(StepWriter& steps, const Basis& basis, const Terms& terms) {
  const auto keep = [&] {
    steps.Set(basis.account, kAccount);
    steps.Set(basis.loan, kLoan);
    steps.Set(terms.face, kFaceNow);
    steps.Set(basis.surrender_value, kFree);
    steps.Set(basis.death_benefit, Cents(kBenefit - kLoan));
  };
  // Only the basis is cleared. The outlay, deductions and interest of the lapse year stay, and so
  // does the lapse year itself, which keeps later years from running.
  const auto lapse = [&] {
    steps.Set(basis.lapse_year, kYear);
    ClearBasis(steps, basis);
  };
  SetToZero(steps, {kOutlay, kCashOut, kDeductions, kInterestEarned});
  steps.If(basis.lapse_year == 0, [&] {
    // "year" takes no arguments, so everything it works on must be loaded first. The cost rate is
    // loaded afresh each year, or ApplyRating would raise it again and again.
    steps.Set(kAccount, basis.account);
    steps.Set(kLoan, basis.loan);
    steps.Set(kFaceNow, terms.face);
    steps.Set(kLoad, terms.premium_load);
    steps.Set(kFee, terms.monthly_fee);
    steps.Set(kCostRate, terms.cost_rates[kYear - 1]);
    steps.Set(kMonthlyInterest, terms.monthly_interest);
    steps.Call("year");
    steps.If(kInForce, keep, lapse);
  });
}

void Start(StepWriter& steps) {
  steps.Constant(kReport, 1);
  steps.Constant(kFirstYearShown, 1);
  steps.Constant(kGuaranteed.lapse_year, 0);
  steps.Constant(kCurrent.lapse_year, 0);
  steps.Set(kGuaranteedTerms.monthly_interest, Monthly(kGuaranteedInterest));
  steps.Set(kCurrentTerms.monthly_interest, Monthly(kCurrentInterest));
  steps.Set(kGuaranteedTerms.face, kFace);
  steps.Set(kCurrentTerms.face, kFace);
}

}  // namespace

StepWriter Calculation() {
  StepWriter steps;
  const auto project = [&] {
    ReadRequests(steps);
    ProjectBasis(steps, kGuaranteed, kGuaranteedTerms);
    // The current basis must come last: both write the same outlay, cash, deductions and interest,
    // and the report shows the current ones.
    ProjectBasis(steps, kCurrent, kCurrentTerms);
    steps.Set(kTotalOutlay, kTotalOutlay + kOutlay);
  };
  // The columns still hold the last client's values, so every year must be written.
  const auto clear = [&] {
    SetToZero(steps,
              {kOutlay, kTotalOutlay, kCashOut, kSurrenderCharge, kDeductions, kInterestEarned});
    ClearBasis(steps, kGuaranteed);
    ClearBasis(steps, kCurrent);
  };

  Start(steps);
  steps.For(kYear, 1, kLastPolicyYear, [&] {
    steps.Set(kAge, kIssueAge + kYear - 1);
    // At issue age 40 the last projected year is 60, at age 99. A lapse on the guaranteed basis
    // alone does not end the projection.
    steps.If(kAge < kMaturityAge && kCurrent.lapse_year == 0, project, clear);
    steps.FillColumns(kYear);
  });

  steps.Subroutine("year", [&] { RunYear(steps); });
  steps.Subroutine("free value", [&] { FindFreeValue(steps); });
  steps.Subroutine("benefit", [&] { FindBenefit(steps); });
  return steps;
}

}  // namespace zarpo::sample::flexlife
