// Level Term 20's screens, rates and calculation, and the product put together.
#include "sample/installation/products/level20/level20.h"

#include "sample/formats/zip_archive.h"

namespace zarpo::sample {
namespace level20 {
namespace {

constexpr double kPolicyFee = 60, kPricingInterest = 0.04;
constexpr double kLevelMargin = 0.8, kRenewalMargin = 1.5, kHighestRenewal = 2;

// Rates per thousand: the level one, and a run of renewal rates from the first policy year on.
constexpr AmountVar kLevelRate = RateValue(50), kRenewalRate = RateValue(100);

// One year's values, from which the report columns are filled. There is never a cash value.
constexpr AmountVar kPremium = RateValue(1), kHighestPremium = RateValue(2);
constexpr AmountVar kTotalPremiums = RateValue(3), kBenefit = RateValue(4), kNothing = RateValue(5);

constexpr WordVar kYear = WorkWord(1);

input::Screens InputScreens() {
  using namespace input;
  Screens screens{
      .prompts = ClientPrompts(kOldestAge),
      .f1 = Group{.left = {"client", "", "first", "last", "age", "state", "sex", "class"},
                  .right = {"policy", "", "date", "face", "report"}},
      .f5 = ColumnSetup{},
      .rules = {SmallPoliciesAreNotPreferred()},
      .columns = {{"Premium", {"", "Current", "Annual", "Premium"}, IndexOf(kPremium)},
                  {"Guar. premium", {"", "Guar.", "Highest", "Premium"}, IndexOf(kHighestPremium)},
                  {"Guar. surrender", {"", "Guar.", "Surrender", "Value"}, IndexOf(kNothing)},
                  {"Curr. surrender", {"", "Current", "Surrender", "Value"}, IndexOf(kNothing)},
                  {"Death benefit", {"", "", "Death", "Benefit"}, IndexOf(kBenefit)},
                  {"Guar. benefit", {"", "Guar.", "Death", "Benefit"}, IndexOf(kBenefit)},
                  {"Total premiums", {"", "Total", "Premiums", "Paid"}, IndexOf(kTotalPremiums)}},
      // The graphs and the analysis export look for the values and benefits in these places.
      .default_sets = {{{"age", Anything()},
                        {"Premium", "Guar. premium", "Guar. surrender", "Curr. surrender",
                         "Death benefit", "Guar. benefit"}}}};
  screens.prompts.push_back({"report", "Report (1 or 2):", Integer{IndexOf(kReport), 1, 2, 1},
                             "1  The full proposal, with a table of every year\n"
                             "2  A short quotation in words"});
  return screens;
}

// The level premium that pays for twenty years of deaths.
double LevelRate(RateRecord at, const RiskClass& risk) {
  double claims = 0, premiums = 0, weight = 1;
  for (int age = at.key; age < at.key + kLevelYears; ++age) {
    const double deaths = DeathsPerThousand(age, at.female, risk, kLevelMargin);
    premiums += weight;
    claims += weight * deaths / (1 + kPricingInterest);
    weight *= (1 - deaths / 1000) / (1 + kPricingInterest);
  }
  return claims / premiums;
}

double RenewalRate(RateRecord at, const RiskClass& risk) {
  return DeathsPerThousand(at.key, at.female, risk, kRenewalMargin);
}

// A record holds a rate for every class, and each class has a rule that skips the others.
RateTable TableFor(const RiskClass& risk, RateTable table, AmountVar target) {
  table.when = {When(kClass, calc::Comparison::kEqual, risk.letter)};
  table.key = kIssueAge;
  table.lowest_key = kYoungestAge;
  table.sex = kSex;
  for (const RiskClass& other : kRiskClasses) {
    table.fields.push_back(
        {other.letter == risk.letter ? std::optional(target) : std::nullopt, 6, 2});
  }
  return table;
}

std::vector<RateTable> AddRates(Installation& files) {
  std::vector<RateTable> tables;
  // The third member becomes the disk reserve when the other two are cleared away.
  std::map<std::string, std::string> members = {{"LEVEL20.DB3", ""}};
  const auto add = [&](const RateTable& outline, AmountVar target, auto rate) {
    for (const RiskClass& risk : kRiskClasses) tables.push_back(TableFor(risk, outline, target));
    members[outline.file] = RateFile(tables.back(), [&](RateRecord at) {
      std::vector<double> rates;
      for (const RiskClass& risk : kRiskClasses) rates.push_back(rate(at, risk));
      return rates;
    });
  };
  add({.file = "LEVEL20.DB1", .layout = RateLayout::kOneRecord, .highest_key = kOldestAge},
      kLevelRate, LevelRate);
  add({.file = "LEVEL20.DB2", .layout = RateLayout::kToLastKey, .highest_key = kEndAge - 1},
      kRenewalRate, RenewalRate);
  files[kRateFolder + "LEVEL20.zip"] = ZipArchive(members);
  return tables;
}

AmountFormula PremiumAt(const AmountFormula& rate) {
  return Round(kFace * rate / 1000, 2) + kPolicyFee;
}

void ProjectYear(StepWriter& steps) {
  steps.Set(kPremium, kLevelPremium);
  steps.Set(kHighestPremium, kLevelPremium);
  steps.If(kYear > kLevelYears, [&] {
    steps.Set(kPremium, PremiumAt(kRenewalRate[kYear - 1]));
    steps.Set(kHighestPremium, PremiumAt(kRenewalRate[kYear - 1] * kHighestRenewal));
  });
  steps.Set(kTotalPremiums, kTotalPremiums + kPremium);
  steps.Set(kBenefit, kFace);
}

StepWriter Calculation() {
  StepWriter steps;
  steps.Constant(kFirstYearShown, 1);
  steps.Set(kLevelPremium, PremiumAt(kLevelRate));
  steps.Set(kLevelTotal, kLevelPremium * kLevelYears);
  steps.Set(kFirstRenewal, PremiumAt(kRenewalRate[kLevelYears]));
  steps.Set(kHighestFirstRenewal, PremiumAt(kRenewalRate[kLevelYears] * kHighestRenewal));

  // The columns still hold the last client's values, so every year must be written.
  const auto clear = [&] {
    for (const AmountVar value : {kPremium, kHighestPremium, kTotalPremiums, kBenefit}) {
      steps.Set(value, 0);
    }
  };
  steps.For(kYear, 1, kLastPolicyYear, [&] {
    steps.If(
        kIssueAge + kYear <= kEndAge, [&] { ProjectYear(steps); }, clear);
    steps.FillColumns(kYear);
  });
  return steps;
}

}  // namespace
}  // namespace level20

void AddLevel20(Installation& files) {
  const input::Screens screens = level20::InputScreens();
  AddProduct(files, {"LEVEL20", screens, level20::Calculation(), level20::AddRates(files),
                     level20::Proposal(screens)});
}

}  // namespace zarpo::sample
