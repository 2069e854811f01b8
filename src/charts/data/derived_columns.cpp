/*
 * Works out the columns that series draw on and records them in the setup. DeriveColumns first has
 * Accumulate fill the fund columns that the codes request, and then walks the codes in order,
 * giving each one that needs a calculation the next free column from 13 to 18. Everything is read
 * from and written to setup.values, so the funds must be in place before a series uses them. The
 * definition, the rows, any term costs and one series for each code must be there before the call.
 */
#include "charts/data/derived_columns.h"

#include <algorithm>
#include <cmath>

namespace zarpo::charts {
namespace {

constexpr int kPremiumColumn = 1, kDeathBenefitColumn = 5;
constexpr int kSecondPremiumColumn = kPremiumColumn + kSecondIllustrationOffset;
constexpr int kCashValueAfterDeposits = 3;

// The letters that name what an accumulation is fed with. Any other means the premiums.
constexpr char kSecondPremiums = '2', kPremiumDifference = 'D', kPremiumsLessTerm = 'T';

// The legend is a view into the definition's own text, so these terms must not outlive the
// definition.
struct AccumulationTerms {
  std::string_view legend;
  Interest interest;
  char source;
};

// The four items lie side by side, so the second accumulation reads items 20 to 23. Rate and tax
// are checked here, so that the fund and the columns made from it use the same corrected figures.
AccumulationTerms TermsOf(const GraphDefinition& definition, int which) {
  const int first = which == 0 ? item::kAccumulation1 : item::kAccumulation2;
  return {definition.Text(first),
          CheckedInterest(definition.Number(first + 1), definition.Number(first + 2)),
          definition.Letter(first + 3)};
}

// An empty optional never equals a number, so codes without an accumulation are not counted.
bool IsRequested(const std::vector<ColumnCode>& codes, int accumulation) {
  return std::ranges::count(codes, accumulation, &ColumnCode::accumulation) > 0;
}

// Returns the column of the deposits. Both accumulations share one column of differences, which is
// the first to be derived.
int Accumulate(AccumulationTerms terms, int fund_column, int years, ChartValueTable& values,
               int& next_free) {
  int deposits = terms.source == kSecondPremiums ? kSecondPremiumColumn : kPremiumColumn;
  if (terms.source == kPremiumDifference || terms.source == kPremiumsLessTerm) {
    deposits = kFirstDerivedColumn;
    const int spent = terms.source == kPremiumsLessTerm ? kTermCostColumn : kSecondPremiumColumn;
    // The difference is worked out only while column 13 is free. A second accumulation that wants
    // it finds next_free at 14 and uses the column as the first one left it.
    if (next_free == deposits) {
      values[next_free++] = Minus(values[kPremiumColumn], values[spent], years);
    }
  }
  // This replaces whatever was loaded into the fund column.
  values[fund_column] = AccumulateAtInterest(values[deposits], terms.interest, years);
  return deposits;
}

ValueColumn LoanColumn(Formula formula, const GraphDefinition& definition) {
  const Loan loan =
      AmortizeLoan(definition.Number(item::kLoanAmount), definition.Number(item::kLoanRate),
                   definition.Integer(item::kLoanYears));
  const float tax = TermsOf(definition, 0).interest.tax;
  const float paid = 12 * loan.payment;
  return ColumnOf(loan.years, [&](int year) {
    const float before = loan.balance[year - 1], after = loan.balance[year];
    const float interest = paid - before + after;
    switch (formula) {
      case Formula::kLoanInterest:
        return interest;
      case Formula::kLoanPrincipal:
        return before - after;
      case Formula::kLoanPayments:
        return paid;
      case Formula::kLoanCostAfterTax:
        return paid - tax * interest;
      case Formula::kLoanInterestToCome:
        // The payments still due, less the balance they pay off, are interest. With two years left
        // at 1200 a year and 2100 owed, 300 is to come.
        return static_cast<float>(loan.years - year) * paid - after;
      default:
        return after;
    }
  });
}

// Only the years of the rows shown are solved, so setup.rows must be filled by now and the other
// years stay 0. The order of the rows matters to the wide search, which starts each year from the
// rate before.
ValueColumn RateColumn(const ColumnCode& code, const GraphSetup& setup, RateSearch search) {
  std::vector<int> years;
  for (const Row& row : setup.rows) years.push_back(row.year);
  return SolveRateOfReturn(setup.values[code.source], setup.values[code.deposits], years, search);
}

ValueColumn Derive(const ColumnCode& code, const ChartData& data, const GraphSetup& setup) {
  const int years = YearsToMaturity(data.illustrations[0]);
  const ValueColumn &source = setup.values[code.source], &deposits = setup.values[code.deposits];
  const Interest interest = TermsOf(setup.definition, code.accumulation.value_or(0)).interest;
  const float face_amount = TermPolicyOf(setup.definition, data).face_amount;
  // The base is the fund at the end of the year before plus this year's deposit. With 1000 and 200
  // at 5 percent the interest is 60; a tax of 0.28 makes the percentage 1.4 and the share 16.8.
  const auto share_of_fund = [&](float percent) {
    return ColumnOf(years, [&](int y) { return (source[y - 1] + deposits[y]) * (percent / 100); });
  };
  const ValueColumn face = ColumnOf(years, [&](int) { return face_amount; });

  switch (code.formula) {
    case Formula::kCumulative:
      return Cumulative(source, years);
    case Formula::kChange:
      return YearlyChange(source, years);
    case Formula::kReturn:
      return RateColumn(code, setup, RateSearch::kStandard);
    case Formula::kWideReturn:
      return RateColumn(code, setup, RateSearch::kWide);
    case Formula::kGain:
      // Deposits of 100 in each of two years and a value of 250 give a gain of 50 in year 2.
      return Minus(source, Cumulative(deposits, years), years);
    case Formula::kYearlyGain:
      return Minus(YearlyChange(source, years), deposits, years);
    case Formula::kInterestEarned:
      return share_of_fund(interest.rate);
    case Formula::kTaxOnInterest:
      return share_of_fund(interest.rate * interest.tax);
    case Formula::kGapToCashValue: {
      const ValueColumn& cash_value = setup.values[code.deposits + kCashValueAfterDeposits];
      return ColumnOf(years, [&](int y) { return std::abs(source[y] - cash_value[y]); });
    }
    case Formula::kFaceAmount:
      return face;
    case Formula::kFaceLessCost:
      return Minus(face, Cumulative(source, years), years);
    // The loan formulas come here. kAsItIs does not, because DeriveColumns passes over it.
    default:
      return LoanColumn(code.formula, setup.definition);
  }
}

}  // namespace

// A face amount of 0 or none gives way to the first illustration's death benefit in year 1. The
// period is raised to at least 1 because ReadTermRates divides by it.
TermPolicy TermPolicyOf(const GraphDefinition& definition, const ChartData& data) {
  const float face_amount = definition.Number(item::kFaceAmount);
  return {.face_amount = face_amount != 0 ? face_amount : data.values[kDeathBenefitColumn][1],
          .fee = definition.Number(item::kTermFee),
          .period = std::max(definition.Integer(item::kTermPeriod), 1)};
}

// Term costs can also be needed indirectly, through a fund that is fed with the premiums less
// those costs.
bool NeedsTermRates(const std::vector<ColumnCode>& codes, const GraphDefinition& definition) {
  return std::ranges::any_of(codes, [&](const ColumnCode& code) {
    return code.term_rates || (code.accumulation &&
                               TermsOf(definition, *code.accumulation).source == kPremiumsLessTerm);
  });
}

bool DeriveColumns(const std::vector<ColumnCode>& codes, const ChartData& data, GraphSetup& setup) {
  int next_free = kFirstDerivedColumn;
  // The deposit column of each accumulation, kept for the series that measure a fund against what
  // was paid in.
  std::array<int, 2> accumulated{};
  for (const int which : {0, 1}) {
    if (!IsRequested(codes, which)) continue;
    accumulated[which] =
        Accumulate(TermsOf(setup.definition, which), kFundColumns[which],
                   YearsToMaturity(data.illustrations[which]), setup.values, next_free);
  }

  for (std::size_t i = 0; i < codes.size(); ++i) {
    ColumnCode code = codes[i];
    if (code.of_accumulation) code.deposits = accumulated[*code.accumulation];
    const bool is_rate = code.formula == Formula::kReturn || code.formula == Formula::kWideReturn;

    Series& series = setup.series[i];
    series.format = is_rate || data.percent ? SeriesFormat::kPercent : SeriesFormat::kAmount;
    series.column = code.source;
    // Such a series points straight at its source and uses up no column.
    if (code.formula == Formula::kAsItIs) continue;
    // There is room for six derived columns, or five once the differences have taken one. Going
    // further would overwrite the term costs in column 19. On failure the series before this one
    // have already been changed.
    if (next_free > kLastDerivedColumn) return false;
    series.column = next_free++;
    setup.values[series.column] = Derive(code, data, setup);
  }
  return true;
}

std::string_view AccumulationLegend(const GraphDefinition& definition, int which) {
  return TermsOf(definition, which).legend;
}

}  // namespace zarpo::charts
