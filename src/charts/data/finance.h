// The arithmetic behind the derived columns. Each column is filled from year 1 on.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "charts/data/chart_data.h"

namespace zarpo::charts {

// The column whose value in each year is value_of(year).
template <typename ValueOf>
ValueColumn ColumnOf(int years, ValueOf value_of) {
  ValueColumn column{};
  for (int year = 1; year <= years; ++year) column[year] = value_of(year);
  return column;
}

ValueColumn Cumulative(const ValueColumn& column, int years);
ValueColumn YearlyChange(const ValueColumn& column, int years);
ValueColumn Minus(const ValueColumn& left, const ValueColumn& right, int years);

struct Interest {
  float rate = 0;  // In percent.
  float tax = 0;   // As a fraction.
};

// From two percentages. One that is out of range takes its default.
Interest CheckedInterest(float rate, float tax_percent);

// The fund at the end of each year, with deposits made at its start. Once overdrawn it stays 0.
ValueColumn AccumulateAtInterest(const ValueColumn& deposits, Interest interest, int years);

enum class RateSearch {
  kStandard,  // From -100 to 200 percent.
  kWide,      // Up to 20,000 percent in the first year, and then up to twice the rate before.
};

// For each listed year, the rate in percent at which the deposits grow to that year's value.
ValueColumn SolveRateOfReturn(const ValueColumn& values, const ValueColumn& deposits,
                              const std::vector<int>& years, RateSearch search);

struct Loan {
  int years = 0;
  float payment = 0;      // Monthly.
  ValueColumn balance{};  // At the end of each year; year 0 holds the amount.
};

// The rate is in percent. What is out of range takes its default.
Loan AmortizeLoan(float amount, float rate, int years);

struct TermPolicy {
  float face_amount = 0, fee = 0;
  int period = 1;  // The years for which a rate holds; at least 1.
};

struct TermCosts {
  ValueColumn by_year{};
  std::optional<int> missing_age;  // The first age whose rate the file lacks; then no costs.
};

// The yearly cost up to age 99, from the bytes of a rate file.
TermCosts ReadTermRates(std::string_view bytes, TermPolicy policy, int issue_age);

}  // namespace zarpo::charts
