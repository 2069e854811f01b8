/*
 * Translates a code number into the formula, the source column and whatever has to be worked out
 * first. LookUpColumnCode finds the run that holds the code and subtracts the start of the run,
 * which gives the index into that run's table. The tables serve both illustrations and both
 * accumulations, with Shifted moving their columns. The length of a table and the distance between
 * the run starts therefore have to change together.
 */
#include "charts/data/column_codes.h"

#include "charts/data/chart_data.h"

namespace zarpo::charts {
namespace {

using enum Formula;

struct Entry {
  Formula formula;
  int source;
};

constexpr Entry kZeros{kAsItIs, 0};
constexpr int kFund = kFundColumns[0], kTerm = kTermCostColumn;

// clang-format off
constexpr Entry kIllustrationCodes[] = {
    kZeros, {kAsItIs, 1}, {kAsItIs, 2}, {kAsItIs, 1}, {kCumulative, 1}, {kCumulative, 2},
            {kAsItIs, kFund},
    kZeros, {kAsItIs, 3}, {kChange, 3}, {kReturn, 3}, {kGain, 3}, {kYearlyGain, 3},
    kZeros, {kAsItIs, 4}, {kChange, 4}, {kReturn, 4}, {kGain, 4}, {kYearlyGain, 4},
    kZeros, {kAsItIs, 5}, {kChange, 5}, {kWideReturn, 5}, {kGain, 5},
    kZeros};

// The first accumulation uses the entries up to index 7, since code 59 already starts the second
// run. The closing kZeros is reached by code 67 alone.
constexpr Entry kAccumulationCodes[] = {
    kZeros, {kAsItIs, kFund}, {kChange, kFund}, {kInterestEarned, kFund}, {kTaxOnInterest, kFund},
            {kGapToCashValue, kFund}, {kReturn, kFund}, {kYearlyGain, kFund},
    kZeros};

constexpr Formula kLoanCodes[] = {
    kLoanInterest, kLoanPrincipal, kLoanPayments, kLoanCostAfterTax, kLoanBalance,
    kLoanInterestToCome};

constexpr Entry kTermCodes[] = {
    kZeros, {kAsItIs, kTerm}, {kCumulative, kTerm}, {kFaceAmount, 0}, {kFaceLessCost, kTerm},
    kZeros};
// clang-format on

// Where each run of codes starts.
constexpr int kIllustration1 = 1, kIllustration2 = 26, kAccumulation1 = 51, kAccumulation2 = 59;
// Loaded columns 1 to 12 have codes 80 to 91. The cumulative run starts at column 0, so code 92
// shows zeros and code 111 is the last.
constexpr int kLoan = 68, kTermInsurance = 74, kLoaded = 80, kLoadedCumulative = 92;

// The tables name the columns of the first illustration.
int Shifted(int column, int which) {
  // Column 0 stays put because both illustrations share its zeros. Otherwise column 3 becomes 9,
  // and the fund in 6 becomes the one in 12.
  return column == 0 ? 0 : column + which * kSecondIllustrationOffset;
}

// Code 35 is index 9 of the second run: kChange of column 3, shifted to column 9, with deposits
// from column 7.
ColumnCode OfIllustration(int which, int index) {
  const auto [formula, source] = kIllustrationCodes[index];
  ColumnCode code{formula, Shifted(source, which), Shifted(1, which)};
  if (source == kFund) code.accumulation = which;
  return code;
}

ColumnCode OfAccumulation(int which, int index) {
  const auto [formula, source] = kAccumulationCodes[index];
  // The 0 for the deposits is a placeholder. DeriveColumns replaces it once it knows which column
  // fed the accumulation.
  return {formula, Shifted(source, which), 0, which, false, true};
}

ColumnCode OfTermInsurance(int index) {
  const auto [formula, source] = kTermCodes[index];
  return {.formula = formula, .source = source, .term_rates = true};
}

ColumnCode OfLoadedColumn(int column) {
  ColumnCode code{kAsItIs, column};
  // A definition may rely on this code to bring the second fund into column 12.
  if (column == 1) code.accumulation = 1;
  return code;
}

}  // namespace

std::optional<ColumnCode> LookUpColumnCode(int code) {
  if (code < kIllustration1 || code > kLoadedCumulative + kLastColumn) return {};
  if (code < kIllustration2) return OfIllustration(0, code - kIllustration1);
  if (code < kAccumulation1) return OfIllustration(1, code - kIllustration2);
  if (code < kAccumulation2) return OfAccumulation(0, code - kAccumulation1);
  if (code < kLoan) return OfAccumulation(1, code - kAccumulation2);
  if (code < kTermInsurance) return ColumnCode{kLoanCodes[code - kLoan]};
  if (code < kLoaded) return OfTermInsurance(code - kTermInsurance);
  if (code < kLoadedCumulative) return OfLoadedColumn(code - kLoaded + 1);
  return ColumnCode{kCumulative, code - kLoadedCumulative};
}

}  // namespace zarpo::charts
