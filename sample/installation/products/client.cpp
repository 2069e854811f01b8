/*
 * Supplies what the products share about the client: the death rate, the questions, a rule on the
 * answers, and the text blocks of a proposal. The prompts' names tie these together, since the
 * rule, the paragraph conditions and the summary's braces all refer to them. Renaming a prompt
 * means changing each of those places.
 */
#include "sample/installation/products/client.h"

#include "common/text.h"
#include "sample/installation/mortality.h"

namespace zarpo::sample {

using namespace input;

// The class and the margin multiply the force of mortality, not the finished rate, so the chance
// of death cannot pass 1. A female smoker of 35 with margin 1 is rated at age 31 with twice the
// force, about 2.15 deaths per thousand.
double DeathsPerThousand(int age, bool female, const RiskClass& risk, double margin) {
  return 1000 * MortalityRate(female ? age - 4 : age, risk.mortality * margin);
}

// oldest_age sets both the limit and the help text, so the two agree. The initial age of 35 is
// within the limits only if oldest_age is at least 35.
std::vector<Prompt> ClientPrompts(int oldest_age) {
  // The choices come from kRiskClasses, but the initial letter and the help text below are written
  // by hand and must follow a change to that table.
  Choice classes{.variable = IndexOf(kClass), .initial = 'N'};
  for (const RiskClass& risk : kRiskClasses) classes.choices.emplace_back(risk.letter, risk.name);
  return {
      {"client", FitLeft("THE CLIENT", 38), Heading{}},
      {"first", "First name:", Text{1},
       "The client's first name, as it should appear on the proposal.\n\n"
       "Enter, Tab or Down leads to the next answer, Up to the one before, and\n"
       "Ctrl-Right and Ctrl-Left to the other column. F8 makes the proposal."},
      {"last", "Last name:", Text{2},
       "The client's last name, as it should appear on the proposal."},
      {"age", "Issue age:", Integer{IndexOf(kIssueAge), kYoungestAge, oldest_age, 35},
       Format("The client's age at the nearest birthday, from %d to %d.", kYoungestAge,
              oldest_age)},
      {"state", "State:", TwoLetters{IndexOf(kState), "IL"},
       "The two letters of the state in which the policy is to be issued.\n"
       "It starts as your own."},
      {"sex", "Sex:", Choice{IndexOf(kSex), {{'M', "Male"}, {'F', "Female"}}, 'M'},
       "M  Male\nF  Female"},
      {"class", "Risk class:", classes,
       "P  Preferred: a non-smoker in the best of health, insured for 100,000 or more\n"
       "N  Non-smoker: no tobacco in the last twelve months\n"
       "S  Smoker"},

      {"policy", FitLeft(" THE POLICY", 38), Heading{}},
      {"date", "Policy date:", CalendarDate{IndexOf(kPolicyDate), {2027, 1, 1}},
       "The day on which the policy is to begin, as month, day and year."},
      {"face", "Face amount:", Amount{IndexOf(kFace), 25000, 5000000, 250000},
       "The amount of insurance in whole dollars, from 25,000 to 5,000,000."},
  };
}

// Both conditions must hold: class P with a face amount of 50,000 becomes N, while S is left
// alone.
Rule SmallPoliciesAreNotPreferred() {
  return {.when = {{"class", Is('P')}, {"face", Below(100000)}}, .set = "class", .to = 'N'};
}

ProposalSource ClientProposal(const Screens& screens) {
  ProposalSource proposal{.fields = AnswersOf(screens),
                          .report_selection = "report",
                          .date_selection = "date",
                          .starting_year = "first year"};
  // ClientPrompts asks for neither of these, so they are added by hand, under the names given as
  // selections above. "date" needs no such entry, as it is a prompt.
  proposal.fields["report"] = {FieldKind::kInteger, IndexOf(kReport)};
  proposal.fields["first year"] = {FieldKind::kInteger, IndexOf(kFirstYearShown)};
  for (const auto& [sex, name] : {std::pair{"M", "Male"}, {"F", "Female"}}) {
    for (const RiskClass& risk : kRiskClasses) {
      // Sex and letter form the name, as in "MP", and the two conditions let just one of the six
      // paragraphs apply. The std::string is needed, because adding a char to a plain pointer
      // would move the pointer.
      proposal.paragraphs.push_back(
          {std::string(sex) + risk.letter,
           {{"sex", Comparison::kEqual, sex}, {"class", Comparison::kEqual, {risk.letter}}},
           Format("              Rated as:          %s, %s", name, risk.name)});
    }
  }
  return proposal;
}

// The line with @ lists the six paragraph names that ClientProposal builds, so a new risk class
// needs its two names here.
const std::string kClientSummary = R"(
              First name:        {first}
              Last name:         {last}
              Issue age:         {age}
              State:             {state}
@MP MN MS FP FN FS
              Policy date:       {date}
              Face amount:       ${face}
)";

const std::string kPageBottom = R"(

     The product and its rates are fictitious. This is no offer of insurance.
)";

const std::string kSignatures = R"(


I have received this illustration. I understand that whatever is not marked as
guaranteed may change, and may turn out higher or lower than shown.


______________________________________________        ________________________
Applicant                                             Date


______________________________________________        ________________________
Agent                                                 Date
)";

std::string PageTop(const std::string& title) {
  constexpr int kWidth = 78;
  const auto centred = [](const std::string& text) {
    // The division rounds down, so an odd blank falls on the right: the company's 31 letters get
    // (78 - 31) / 2 = 23 blanks before them. A title should be no longer than the 78 columns of
    // the rule.
    return Blanks((kWidth - Length(text)) / 2) + text + '\n';
  };
  return centred("QUORVELANDINE INSURANCE COMPANY") + centred(title) + Repeat('=', kWidth) + '\n';
}

}  // namespace zarpo::sample
