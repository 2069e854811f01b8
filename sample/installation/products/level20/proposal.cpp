// Level Term 20's full proposal and its short quotation. They differ only in what follows the
// cover.
#include "sample/installation/products/level20/level20.h"

namespace zarpo::sample::level20 {
namespace {

constexpr int kTermGraph = 10;

// The level premium in the cover is a result of the calculation, for which Proposal adds the
// field. The @smoker line prints only for class S.
ReportSource FullProposal() {
  return {.selection = "1",
          .graph_number = kTermGraph,
          .page_top = PageTop("Level Term 20"),
          .page_bottom = kPageBottom,
          .cover = R"(

                          A TERM INSURANCE PROPOSAL
)" + kClientSummary +
                   R"(              Annual premium:    ${level}

Level Term 20 pays the face amount if you die while it is in force. Its
premium is guaranteed for twenty years. It builds no cash value.

@smoker
)",
          .introduction = R"(
Name: {first}               {last}
Age:  {age}   Face amount: ${face}
)",
          .after_value_page = R"(

After year 20 the premium rises every year. Current premiums are today's, and
may be raised, but never above the guaranteed (Guar.) ones.
)",
          .after_values = R"(

The policy can be renewed until age 80 without new evidence of health.
)",
          .closing = kSignatures};
}

// Starts from the full proposal and replaces what differs, so a change to the cover, the page
// layout or the signatures reaches both reports.
ReportSource Quotation() {
  ReportSource report = FullProposal();
  // The answer to the "report" prompt, 1 or 2, chooses between the selections.
  report.selection = "2";
  report.kind = ReportKind::kTextOnly;
  // These texts explain the table of yearly values, which a report of text alone does not have.
  report.after_value_page = report.after_values = "";
  report.introduction = R"(

WHAT YOU PAY

In each of the first twenty years, guaranteed:          ${level}
In those twenty years together:                         ${total}
In year 21, at today's rates:                           ${renewal}
In year 21, at the most:                                ${highest}

After that the premium rises every year. You can renew until age 80 without
new evidence of health, and may stop at any time.

WHAT YOUR FAMILY RECEIVES

If you die while the policy is in force:                ${face}
)";
  return report;
}

}  // namespace

ProposalSource Proposal(const input::Screens& screens) {
  ProposalSource proposal = ClientProposal(screens);
  // These names must match the braces in the texts above. The amounts are worked out before the
  // yearly loop: with a level premium of 300, {total} is 20 times that, or 6,000, and {renewal}
  // and {highest} are the premiums of year 21.
  for (const auto& [name, result] : {std::pair{"level", kLevelPremium},
                                     {"total", kLevelTotal},
                                     {"renewal", kFirstRenewal},
                                     {"highest", kHighestFirstRenewal}}) {
    proposal.fields[name] = {FieldKind::kResult, IndexOf(result)};
  }
  proposal.reports = {FullProposal(), Quotation()};
  proposal.paragraphs.push_back({"smoker", {{"class", Comparison::kEqual, "S"}}, R"(
After twelve months without tobacco you may apply for non-smoker rates.
)"});
  return proposal;
}

}  // namespace zarpo::sample::level20
