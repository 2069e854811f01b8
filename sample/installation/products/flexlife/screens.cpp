// FlexLife's input screens and report columns.
#include "common/text.h"
#include "sample/installation/products/flexlife/flexlife.h"

namespace zarpo::sample::flexlife {
namespace {

using namespace input;

// The limits here support the calculation. The current rate cannot go below 3 percent, the
// guaranteed one, so current interest is never the lower. The premium is paid while the age is
// below "pay to": an answer of 65 makes the payment at 64 the last. The three prompts that "rated"
// opens on Y are named in its list, and the names must match theirs. Their answers count only
// while "rated" is Y, as the calculation skips the rating otherwise.
std::vector<Prompt> PolicyPrompts() {
  return {
      {"rated",
       "Special rating:",
       YesNo(IndexOf(kRated), 'N'),
       "Y  The client's health, work or pastimes call for an extra charge.\n"
       "   You will be asked how much.\n"
       "N  Standard rates",
       {{Is('Y'), "extra"}, {Is('Y'), "flat"}, {Is('Y'), "flat years"}}},
      {"extra", "Extra mortality %:", Integer{IndexOf(kExtraMortality), 0, 300, 50},
       "By how much the cost of insurance is raised, from 0 to 300 percent."},
      {"flat", "Flat extra / 1000:", Amount{IndexOf(kFlatExtra), 0, 25, 0, true},
       "A yearly charge for each 1,000 of insurance, from 0.00 to 25.00."},
      {"flat years", "For how many years:", Integer{IndexOf(kFlatExtraYears), 0, 20, 5},
       "For how many years the flat extra is charged, up to 20."},

      {"option",
       "Death benefit:", Choice{IndexOf(kOption), {{'A', "Level"}, {'B', "Increasing"}}, 'A'},
       "A  Level: the face amount\n"
       "B  Increasing: the face amount and the account value"},
      {"premium", "Annual premium:", Amount{IndexOf(kPlannedPremium), 0, 500000, 2700, true},
       "What the client plans to pay at the start of each year, up to 500,000.00.\n"
       "For premiums that change from year to year, see F3."},
      {"pay to", "Pay to age:", Integer{IndexOf(kPayToAge), kYoungestAge + 1, kMaturityAge, 100},
       "The age at which the annual premium stops, 100 at the latest."},
      {"rate", "Current interest %:", Amount{IndexOf(kCurrentInterest), 3, 8, 5.5, true},
       "The yearly interest behind the current values, from 3.00 to 8.00 percent.\n"
       "The policy guarantees 3.00."},
      {"waiver", "Disability waiver:", YesNo(IndexOf(kWaiver), 'N'),
       "Y  Monthly deductions are waived while the client is disabled. It costs\n"
       "   6 percent of them until age 65, and is sold up to age 55.\n"
       "N  No waiver"},
  };
}

// Builds a choice between N, worded by the caller, and T, which opens the row of the input table
// that the calculation reads for the same YearTable. Because the answer and the row come from one
// constant, the screen and the calculation cannot disagree about them. The calculation ignores the
// row unless the answer is T, so amounts left in the table do no harm under N.
Prompt TablePrompt(std::string name, std::string text, YearTable table, const std::string& without,
                   const std::string& help) {
  return {std::move(name), std::move(text),
          Choice{IndexOf(table.answer), {{'N', without}, {'T', "By table"}}, 'N', table.row},
          "N  " + without + "\nT  Opens the table. " + help +
              "\n\nA table keeps its amounts, even for the next client, until F6 clears them."};
}

// The headings are prompts without an answer, there only so that the F3 screen can place them by
// name.
std::vector<Prompt> ModifierPrompts() {
  return {
      {"money in", FitLeft("MONEY IN", 38), Heading{}},
      TablePrompt("premiums", "Premium:", kPremiums, "As planned",
                  "Its amounts take the place of the annual premium."),
      TablePrompt("extras", "Extra premium:", kExtraPremiums, "None",
                  "Its amounts are paid on top of the premium."),
      {"money out", FitLeft(" MONEY OUT", 38), Heading{}},
      TablePrompt("withdrawals", "Withdrawal:", kWithdrawals, "None",
                  "No more than the surrender value can be withdrawn,\n"
                  "   and a level death benefit falls by as much."),
      TablePrompt("loans", "Loan:", kLoans, "None",
                  "No more than the surrender value can be borrowed.\n"
                  "   Interest of 5 percent is added yearly. A negative amount repays."),
  };
}

// Each column shows one of the values that the calculation leaves at the end of a year. Outlay,
// cash, charges and interest have a single value for both bases, and hold the current basis, which
// is projected last. DefaultSets picks columns by their names, so a renamed column must be renamed
// there too.
std::vector<Column> Columns() {
  return {
      {"Premium", {"", "Annual", "Premium", "Outlay"}, IndexOf(kOutlay)},
      {"Cash taken out", {"", "Loans", "and With-", "drawals"}, IndexOf(kCashOut)},
      {"Guar. surrender",
       {"", "Guar.", "Surrender", "Value"},
       IndexOf(kGuaranteed.surrender_value)},
      {"Curr. surrender", {"", "Current", "Surrender", "Value"}, IndexOf(kCurrent.surrender_value)},
      {"Curr. benefit", {"", "Current", "Death", "Benefit"}, IndexOf(kCurrent.death_benefit)},
      {"Guar. benefit", {"", "Guar.", "Death", "Benefit"}, IndexOf(kGuaranteed.death_benefit)},
      {"Curr. account", {"", "Current", "Account", "Value"}, IndexOf(kCurrent.account)},
      {"Guar. account", {"", "Guar.", "Account", "Value"}, IndexOf(kGuaranteed.account)},
      {"Total premiums", {"", "Total", "Premiums", "Paid"}, IndexOf(kTotalOutlay)},
      {"Surrender fee", {"", "", "Surrender", "Charge"}, IndexOf(kSurrenderCharge)},
      {"Deductions", {"", "Current", "Yearly", "Charges"}, IndexOf(kDeductions)},
      {"Interest", {"", "Current", "Interest", "Earned"}, IndexOf(kInterestEarned)},
      {"Loan balance",
       {"", "Current", "Loan", "Balance"},
       IndexOf(kCurrent.loan),
       input::When{"loans", Is('T')}},
  };
}

// The graphs and the analysis export rely on the order of the first seven.
std::vector<DefaultSet> DefaultSets() {
  const std::vector<std::string> usual = {"Premium",         "Cash taken out", "Guar. surrender",
                                          "Curr. surrender", "Curr. benefit",  "Guar. benefit",
                                          "Curr. account"};
  std::vector<std::string> with_loans = usual;
  // Added at the end, so that the first seven keep their places. The loan balance belongs only in
  // this set, since its column has the same condition on "loans".
  with_loans.insert(with_loans.end(), {"Loan balance", "Surrender fee", "Interest"});
  return {{{"loans", Is('T')}, with_loans}, {{"age", Anything()}, usual}};
}

}  // namespace

Screens InputScreens() {
  // The groups place prompts by name, and the names must exist in the lists joined below. "extra",
  // "flat" and "flat years" are left out, because "rated" opens them. The rules correct answers
  // that do not go together: a rated client cannot keep class P and becomes N, and the waiver is
  // set to N above age 55, as its help text says.
  Screens screens{
      .f1 = Group{.left = {"client", "", "first", "last", "age", "state", "sex", "class", "rated"},
                  .right = {"policy", "", "date", "face", "option", "premium", "pay to", "rate",
                            "waiver"}},
      .f3 = Group{.left = {"money in", "", "premiums", "extras"},
                  .right = {"money out", "", "withdrawals", "loans"}},
      .f5 = ColumnSetup{},
      .rules = {SmallPoliciesAreNotPreferred(),
                {.when = {{"class", Is('P')}, {"rated", Is('Y')}}, .set = "class", .to = 'N'},
                {.when = {{"age", Above(55)}}, .set = "waiver", .to = 'N'}},
      .columns = Columns(),
      .default_sets = DefaultSets()};
  // The prompts of all screens go into one list, which is also where AnswersOf finds the fields
  // for the proposal.
  for (const auto& group : {ClientPrompts(kOldestAge), PolicyPrompts(), ModifierPrompts()}) {
    screens.prompts.insert(screens.prompts.end(), group.begin(), group.end());
  }
  return screens;
}

}  // namespace zarpo::sample::flexlife
