/*
 * Does the arithmetic on whole columns, indexed by policy year, without keeping any state between
 * calls. Most results are built by ColumnOf, which leaves year 0 and the years past the last at 0.
 * Rates of return are found by trial, with SearchRate comparing the outcome of FutureValue with
 * the target; loans are run month by month from the payment that MonthlyPayment gives. The number
 * of years passed in must not exceed kLastYear, as it is not checked against the size of a column.
 */
#include "charts/data/finance.h"

#include <algorithm>
#include <cmath>

#include "common/bytes.h"

namespace zarpo::charts {
namespace {

constexpr float kLeastRate = 4, kMostRate = 20, kDefaultRate = 5.5f;
constexpr float kMostTax = 0.6f, kDefaultTax = 0.28f;

constexpr float kLeastLoan = 5000, kDefaultLoan = 60000, kDefaultLoanRate = 10.25f;
constexpr int kLongestLoan = 40;
constexpr int kMonths = 12;

constexpr float kFinestStep = 0.025f;

// A deposit earns from the start of its year: 100 in each of two years at 10 percent gives 110 and
// then (110 + 100) * 1.1 = 231.
double FutureValue(const ValueColumn& deposits, int years, float rate) {
  double value = 0;
  for (int year = 1; year <= years; ++year) value = (value + deposits[year]) * (1 + rate / 100);
  return value;
}

// Searches from rate - step to rate + step by halving.
float SearchRate(float target, const ValueColumn& deposits, int years, float rate, float step) {
  // The halving relies on the value rising with the rate. A step of 150 is halved 13 times, to
  // about 0.018, which bounds the error when the answer lies in the range.
  while (step > kFinestStep) {
    const double value = FutureValue(deposits, years, rate);
    step /= 2;
    if (target > value) rate += step;
    if (target < value) rate -= step;
  }
  return rate;
}

float MonthlyPayment(float amount, float rate, int months) {
  const float monthly_rate = rate / 1200;
  const double discount = std::pow(1.0 + monthly_rate, -months);
  // A rate of 0 makes the discount 1, and the formula below would divide by zero. The amount is
  // then spread evenly: 60000 over 480 months is 125.
  if (discount == 1) return amount / static_cast<float>(months);
  return static_cast<float>(double{amount} * monthly_rate / (1 - discount));
}

}  // namespace

ValueColumn Cumulative(const ValueColumn& column, int years) {
  float total = 0;
  // The running total depends on ColumnOf asking for the years in ascending order.
  return ColumnOf(years, [&](int year) { return total += column[year]; });
}

ValueColumn YearlyChange(const ValueColumn& column, int years) {
  return ColumnOf(years, [&](int year) { return column[year] - column[year - 1]; });
}

ValueColumn Minus(const ValueColumn& left, const ValueColumn& right, int years) {
  return ColumnOf(years, [&](int year) { return left[year] - right[year]; });
}

// The limits themselves are accepted. A tax of 60 percent gives 0.6, while 70 falls back to 0.28.
Interest CheckedInterest(float rate, float tax_percent) {
  const float tax = tax_percent / 100;
  return {rate < kLeastRate || rate > kMostRate ? kDefaultRate : rate,
          tax < 0 || tax > kMostTax ? kDefaultTax : tax};
}

ValueColumn AccumulateAtInterest(const ValueColumn& deposits, Interest interest, int years) {
  // Tax is taken from the interest before it is added: 5 percent at a tax of 0.28 gives a factor
  // of 1.036.
  const float factor = 1 + interest.rate * (1 - interest.tax) / 100;
  ValueColumn fund{};
  for (int year = 1; year <= years; ++year) {
    const float value = (fund[year - 1] + deposits[year]) * factor;
    if (value < 0) break;
    fund[year] = value;
  }
  return fund;
}

ValueColumn SolveRateOfReturn(const ValueColumn& values, const ValueColumn& deposits,
                              const std::vector<int>& years, RateSearch search) {
  // Each search covers the rates from -100 percent to twice the guess.
  float guess = search == RateSearch::kWide ? 10000 : 100;
  ValueColumn rates{};
  for (const int year : years) {
    // The middle is guess - 50 and the step guess + 50, so a guess of 100 searches around 50 by
    // 150, from -100 to 200.
    rates[year] = SearchRate(values[year], deposits, year, guess - 50, guess + 50);
    if (search == RateSearch::kWide) guess = rates[year];
  }
  return rates;
}

Loan AmortizeLoan(float amount, float rate, int years) {
  if (amount < kLeastLoan) amount = kDefaultLoan;
  if (years < 1 || years > kLongestLoan) years = kLongestLoan;
  if (rate < 0 || rate > kMostRate) rate = kDefaultLoanRate;

  Loan loan{years, MonthlyPayment(amount, rate, kMonths * years), {amount}};
  const float monthly_rate = rate * 0.01f / kMonths;
  for (int year = 1; year <= years; ++year) {
    float balance = loan.balance[year - 1];
    for (int month = 0; month < kMonths; ++month) {
      // The month's interest is on the balance before the payment: 1000 at 1 percent with a
      // payment of 100 leaves 910.
      balance = balance - loan.payment + balance * monthly_rate;
    }
    // Keeps a last payment that slightly overshoots from leaving a negative balance.
    loan.balance[year] = std::max(balance, 0.0f);
  }
  return loan;
}

TermCosts ReadTermRates(std::string_view bytes, TermPolicy policy, int issue_age) {
  // The first record is that of age 1.
  if (issue_age < 1) return {.missing_age = issue_age};
  ByteReader in(bytes);
  std::optional<int> missing_age;
  const ValueColumn costs = ColumnOf(kLastYear - issue_age, [&](int year) {
    // The integer division holds the rate for a whole period. With issue age 35 and a period of 5,
    // year 7 gives 35 + 6 / 5 * 5 = 40, whose record starts at byte 156.
    const int renewal_age = issue_age + (year - 1) / policy.period * policy.period;
    const float rate = in.At(sizeof(float) * (renewal_age - 1)).F32();
    if (!in.ok() && !missing_age) missing_age = renewal_age;
    // The rate is per thousand of face amount: 2.5 on 100000 with a fee of 50 costs 300.
    return rate * policy.face_amount * 0.001f + policy.fee;
  });
  if (missing_age) return {.missing_age = missing_age};
  return {.by_year = costs};
}

}  // namespace zarpo::charts
