// FlexLife's rates, and the product put together.
#include "sample/installation/products/flexlife/flexlife.h"

#include <algorithm>

namespace zarpo::sample {
namespace flexlife {
namespace {

constexpr double kGuaranteedMargin = 1.25, kCurrentMargin = 0.75;

// The run starts at the issue age and goes on to age 99, the last age that the calculation
// projects.
RateTable ByAttainedAge(std::string file, std::vector<RateField> fields) {
  return {.file = std::move(file),
          .layout = RateLayout::kToLastKey,
          .key = kIssueAge,
          .lowest_key = kYoungestAge,
          .highest_key = kMaturityAge - 1,
          .fields = std::move(fields)};
}

// The charge grows with the issue age, and falls away in equal steps.
std::vector<double> SurrenderRate(RateRecord at) {
  // Dollars per thousand of face amount. At issue age 40 the start is 10, and row 5 gives 10 * 10
  // / 15, or 6.67.
  const double first_year = 2 + 0.2 * at.key;
  return {first_year * (kSurrenderChargeYears - at.row) / kSurrenderChargeYears};
}

// The least multiple of the account that the death benefit must be.
std::vector<double> Corridor(RateRecord at) {
  // Stays at 2.5 up to age 40, is 2 at age 50, and reaches its floor of 1.05 at age 69.
  return {std::clamp(2.5 - 0.05 * (at.key - 40), 1.05, 2.5)};
}

std::vector<RateTable> AddRates(Installation& files) {
  std::vector<RateTable> tables;
  // The file and the rule for reading it come from one RateTable, so their layouts cannot drift
  // apart.
  const auto add = [&](const RateTable& table, const Rates& rates) {
    files[kRateFolder + table.file] = RateFile(table, rates);
    tables.push_back(table);
  };
  for (const RiskClass& risk : kRiskClasses) {
    RateTable cost = ByAttainedAge(std::string("FLEXCOI") + risk.letter + ".DAT",
                                   {{kGuaranteedCost, 7, 4}, {kCurrentCost, 7, 4}});
    cost.when = {When(kClass, calc::Comparison::kEqual, risk.letter)};
    cost.sex = kSex;
    add(cost, [&](RateRecord at) {
      // These values must stand in the order of the table's fields, guaranteed before current, or
      // the two bases would swap their costs.
      return std::vector{DeathsPerThousand(at.key, at.female, risk, kGuaranteedMargin),
                         DeathsPerThousand(at.key, at.female, risk, kCurrentMargin)};
    });
  }
  add({.file = "FLEXSURR.DAT",
       .layout = RateLayout::kRectangular,
       .key = kIssueAge,
       .lowest_key = kYoungestAge,
       .highest_key = kOldestAge,
       .records_per_key = kSurrenderChargeYears,
       .fields = {{kSurrenderRate, 4, 2}}},
      SurrenderRate);
  add(ByAttainedAge("FLEXCORR.DAT", {{kCorridor, 4, 2}}), Corridor);
  return tables;
}

}  // namespace
}  // namespace flexlife

void AddFlexLife(Installation& files) {
  // The proposal is built from the same screens that are installed, so both know the prompts by
  // the same names. AddRates also writes the rate files, while the tables it returns go into the
  // product.
  const input::Screens screens = flexlife::InputScreens();
  AddProduct(files, {"FLEXLIFE", screens, flexlife::Calculation(), flexlife::AddRates(files),
                     flexlife::Proposal(screens)});
}

}  // namespace zarpo::sample
