// FlexLife's proposal.
#include "sample/installation/products/flexlife/flexlife.h"

namespace zarpo::sample::flexlife {
namespace {

// The selection matches the 1 that the calculation always puts in kReport. Names in braces are
// fields, and lines that begin with @ name entries of Paragraphs, so a name must be changed in
// both places. The text also repeats the calculation's figures: the loads, fees, interest rates,
// surrender years and final age. A change to those constants must be made here by hand.
ReportSource Report() {
  return {.selection = "1",
          .page_top = PageTop("FlexLife Universal Life"),
          .page_bottom = kPageBottom,
          .cover = R"(

                        A LIFE INSURANCE ILLUSTRATION
)" + kClientSummary +
                   R"(@planned varying
FlexLife is life insurance with an account. Your premiums go into the account,
which earns interest and pays each month's cost of insurance. You may pay more
or less than planned, withdraw from the account, or borrow against it.

@level increasing
@waiver rated
)",
          .introduction = R"(
Name: {first}               {last}
Age:  {age}   Face amount: ${face        }  Current interest, percent: {rate}
)",
          .after_value_page = R"(

Values are at the end of each year. Guaranteed (Guar.) values assume interest
of 3 percent and the highest charges allowed. Current values are not promised.
)",
          .after_values = R"(

@guaranteed-lapses guaranteed-lasts
@current-lapses current-lasts
@loans
)",
          .closing = R"(

HOW THE POLICY WORKS

Premium charge     6 percent of each premium, and never more than 8 percent.

Monthly deduction  A fee of $6, never more than $10, and the cost of insurance
                   on the part of the death benefit that exceeds the account.

Surrender charge   Is kept back if you give up the policy in its first 15
                   years. It falls every year.

Loans              Cost 5 percent a year. What you have borrowed goes on
                   earning 3 percent.

Lapse              The policy ends when the account, less any loan, cannot pay
                   a monthly deduction. Otherwise it matures at age 100.
)" + kSignatures};
}

// Each paragraph carries the conditions under which it is printed. The names tested are those of
// the prompts, except g and c, the lapse years that Proposal adds.
std::vector<ParagraphSource> Paragraphs() {
  using enum Comparison;
  // A lapse year of 0 means that no lapse was found. The projection stops when the current basis
  // lapses, so g can be 0 merely because the guaranteed basis was not followed to the end. That is
  // why "guaranteed-lasts" tests c as well. With g at 23 and c at 0, the client reads that the
  // policy lapses in year 23 on guaranteed terms and lasts to age 100 on current ones.
  return {
      {"planned", {{"premiums", kEqual, "N"}}, R"(
              Annual premium:    ${premium    }
              Paid until age:    {pay to}
)"},
      {"varying", {{"premiums", kEqual, "T"}}, R"(
              Annual premium:    as the table shows
)"},
      {"level", {{"option", kEqual, "A"}}, R"(
You have chosen a level death benefit. It is the face amount, less what you
withdraw or owe, and rises only when the account grows large.
)"},
      {"increasing", {{"option", kEqual, "B"}}, R"(
You have chosen an increasing death benefit. It is the face amount and the
account value together, less what you owe.
)"},
      {"waiver", {{"waiver", kEqual, "Y"}}, R"(
The monthly deductions are waived if you become disabled before age 65.
)"},
      {"rated", {{"rated", kEqual, "Y"}}, R"(
A special rating raises the cost of insurance by this percentage: {extra}
It also adds this yearly charge for each $1,000 of insurance: ${flat}
)"},
      {"guaranteed-lapses", {{"g", kGreater, "0"}}, R"(
On guaranteed terms, these premiums let the policy lapse in year {g}
)"},
      {"guaranteed-lasts", {{"g", kEqual, "0"}, {"c", kEqual, "0"}}, R"(
Even on guaranteed terms, these premiums keep the policy in force to age 100.
)"},
      {"current-lapses", {{"c", kGreater, "0"}}, R"(
On current terms, these premiums let the policy lapse in year {c}
Higher premiums would make it last longer.
)"},
      {"current-lasts", {{"c", kEqual, "0"}}, R"(
On current terms, these premiums keep the policy in force to age 100.
)"},
      {"loans", {{"loans", kEqual, "T"}}, R"(
Surrender values and death benefits are shown after deducting your loans.
)"},
  };
}

}  // namespace

ProposalSource Proposal(const input::Screens& screens) {
  ProposalSource proposal = ClientProposal(screens);
  // The lapse years are results, not answers to a prompt, so they need fields of their own. Both
  // the text and the paragraph conditions use these names.
  proposal.fields["g"] = {FieldKind::kInteger, IndexOf(kGuaranteed.lapse_year)};
  proposal.fields["c"] = {FieldKind::kInteger, IndexOf(kCurrent.lapse_year)};
  proposal.reports = {Report()};
  // Appended, so that any paragraphs from ClientProposal are kept.
  for (const ParagraphSource& paragraph : Paragraphs()) proposal.paragraphs.push_back(paragraph);
  return proposal;
}

}  // namespace zarpo::sample::flexlife
