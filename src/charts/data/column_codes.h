// What each column code shows.
#pragma once

#include <optional>

namespace zarpo::charts {

// Columns with a fixed use. The funds of the two accumulations take the place of loaded values.
constexpr int kFundColumns[] = {6, 12};
constexpr int kFirstDerivedColumn = 13, kLastDerivedColumn = 18;
constexpr int kTermCostColumn = 19;

// How a series is made from its source column S and its deposits P.
enum class Formula {
  kAsItIs,
  kCumulative,
  kChange,      // From the year before.
  kReturn,      // The rate at which P grows to S.
  kWideReturn,  // The same for a death benefit, whose first rates are huge.
  kGain,        // S less all deposits so far.
  kYearlyGain,  // The change less that year's deposit.

  kInterestEarned,
  kTaxOnInterest,
  kGapToCashValue,  // Between the fund and the third column after P.

  kLoanInterest,
  kLoanPrincipal,
  kLoanPayments,
  kLoanCostAfterTax,
  kLoanBalance,
  kLoanInterestToCome,

  kFaceAmount,
  kFaceLessCost,
};

struct ColumnCode {
  Formula formula = Formula::kAsItIs;
  int source = 0;
  int deposits = 0;  // Unless the series is of an accumulation, which has its own.

  // What has to be worked out first.
  std::optional<int> accumulation;  // 0 or 1.
  bool term_rates = false;

  bool of_accumulation = false;  // It takes the accumulation's deposits and its legend.
};

// Nothing for a number that is no code.
std::optional<ColumnCode> LookUpColumnCode(int code);

}  // namespace zarpo::charts
