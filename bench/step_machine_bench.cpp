// One monthly fund projection, as steps and as a C++ loop. The machine should take at most six
// times as long as the loop.
#include <benchmark/benchmark.h>

#include <cstring>

#include "calc/step_machine.h"
#include "sample/formats/step_writer.h"

namespace zarpo::sample {
namespace {

constexpr int kYears = 100, kMonths = 12;
constexpr AmountVar kFace = RateValue(1), kPremium = RateValue(2), kNetShare = RateValue(3);
constexpr AmountVar kFee = RateValue(4), kGrowth = RateValue(5), kFund = RateValue(6);
// The base of a table by year: year 1 lies at rate value 101 and year 100 at 200, clear of the
// single values at 1 to 8.
constexpr AmountVar kAtRisk = RateValue(7), kRate = RateValue(8), kMortality = RateValue(100);
constexpr WordVar kYear = WorkWord(1), kMonth = WorkWord(2);

calc::WorkTables StartingValues() {
  calc::WorkTables work;
  const auto set = [&](AmountVar variable, double value) {
    work.rate_values[variable.operand.index] = value;
  };
  set(kFace, 100000);
  set(kPremium, 100);
  set(kNetShare, 0.95);
  set(kFee, 5);
  set(kGrowth, 1.004);
  for (int year = 1; year <= kYears; ++year) {
    set(RateValue(kMortality.operand.index + year), 0.00001 * year);
  }
  return work;
}

double ProjectInLoop(const calc::RateValues& values) {
  const auto get = [&](AmountVar variable, int offset = 0) {
    return values[variable.operand.index + offset];
  };
  double fund = 0;
  for (int year = 1; year <= kYears; ++year) {
    for (int month = 1; month <= kMonths; ++month) {
      // Keep the order of the arithmetic the same here and in ProjectionSteps. The two results are
      // compared exactly at the end, and doubles combined in another order can differ in the last
      // bit.
      fund = fund + get(kPremium) * get(kNetShare) - get(kFee);
      double at_risk = get(kFace) - fund;
      if (at_risk < 0) at_risk = 0;
      fund = (fund - at_risk * get(kMortality, year)) * get(kGrowth);
    }
  }
  return fund;
}

StepWriter ProjectionSteps() {
  StepWriter steps;
  // The tables outlive a run, so each run has to clear the fund that the previous one left.
  steps.Set(kFund, 0);
  steps.For(kYear, 1, kYears, [&] {
    steps.Set(kRate, kMortality[kYear]);
    steps.For(kMonth, 1, kMonths, [&] {
      steps.Set(kFund, kFund + kPremium * kNetShare - kFee);
      steps.Set(kAtRisk, kFace - kFund);
      steps.AtLeast(kAtRisk, 0);
      steps.Set(kFund, (kFund - kAtRisk * kRate) * kGrowth);
    });
  });
  return steps;
}

void ProjectionAsLoop(benchmark::State& state) {
  calc::WorkTables work = StartingValues();
  for (auto _ : state) {
    // Makes the compiler assume that the values may have changed, so that it cannot compute the
    // projection once and reuse the result in later rounds.
    benchmark::DoNotOptimize(work.rate_values.data());
    benchmark::DoNotOptimize(ProjectInLoop(work.rate_values));
  }
}
BENCHMARK(ProjectionAsLoop);

// Includes resolving the operands, as a real run does.
void ProjectionAsSteps(benchmark::State& state) {
  calc::WorkTables work = StartingValues();
  calc::CcdTable tables;
  tables[calc::kRateValues] = std::as_writable_bytes(std::span(work.rate_values));
  tables[calc::kWordTable] = std::as_writable_bytes(std::span(work.words));
  const StepWriter writer = ProjectionSteps();
  // The constants that the writer collected must lie in the tables before the first run. The type
  // decides whether a target is looked up as an amount or as a word.
  for (const auto& [target, value, type] : writer.constants()) {
    const auto find = type == calc::ConstantType::kAmount ? calc::FindAmount : calc::FindWord;
    std::memcpy(find(tables, target), value.data(), value.size());
  }
  const calc::Definitions product = writer.Definitions();

  for (auto _ : state) benchmark::DoNotOptimize(calc::RunMsteps(tables, product.steps, {}));
  // The steps change the fund, the amount at risk and the rate, none of which the loop reads, so
  // the loop still works from the starting values.
  if (work.rate_values[kFund.operand.index] != ProjectInLoop(work.rate_values)) {
    state.SkipWithError("The steps and the loop disagree");
  }
}
BENCHMARK(ProjectionAsSteps);

}  // namespace
}  // namespace zarpo::sample

BENCHMARK_MAIN();
