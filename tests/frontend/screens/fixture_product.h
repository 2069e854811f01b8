// A small product with every kind of prompt.
#pragma once

#include "sample/formats/input_screens.h"

namespace zarpo::test {

// Returned by value, so each test changes its own copy. Prompts are referred to by name, so a name
// must match in groups, follow-ups, rules, columns and default sets. Tests also rely on the
// prompts' order, since it fixes the offsets of their records: "age" is the third and lies at 3 *
// 338 in the prompt file. New prompts belong at the end.
inline sample::input::Screens FixtureScreens() {
  using namespace sample::input;
  // Some kinds of prompt share one array of variables: Integer and TwoLetters use int_vars, Amount
  // and CalendarDate real_vars, YesNo and Choice char_vars. So "age" and "state" need different
  // numbers, while "name", a text, can have 1 as well. With the defaults the rider is N, which
  // makes "reason" its follow-up, and the second default set applies because 35 <= 75.
  return {
      .prompts = {{"insured", " The insured ", Heading{}},
                  {"name", "Name:", Text{1, "Client"}, "Who is insured."},
                  {"age", "Age:", Integer{1, 15, 80, 35}, "Age at issue,\nfrom 15 to 80."},
                  {"smoker", "Smoker:", YesNo(1, 'N')},
                  {"state", "State:", TwoLetters{2, "XX"}},
                  {"born", "Born:", CalendarDate{1, {1956, 7, 4}}},
                  {"face", "Face amount:", Amount{2, 1000, 9e9, 50000}},
                  {"premium", "Premium:", Amount{3, 0, 2000000, 1234.5, true}},
                  {"plan", "Payments:", Choice{2, {{'L', "Level"}, {'T', "Table"}}, 'L', 1}},
                  {"rider",
                   "Term rider: any?",
                   YesNo(3, 'N'),
                   "Adds term cover.",
                   {{Is('Y'), "rider amount"}, {Is('N'), "reason"}, {Is('Y'), "rider years"}}},
                  {"rider amount", "Amount:", Amount{4, 0, 500000, 10000}, "How much term cover."},
                  {"rider years", "Years:", Integer{3, 1, 30, 10}},
                  {"reason", "Reason:", Text{2}},
                  {"loan", "Loans", Choice{4, {{'N', "None"}, {'T', "Table"}}, 'N', 5}},
                  {"rating", "Rating:", Integer{4, 0, 16, 0}, "", {{AtLeast(4), "extra"}}},
                  {"extra", "Flat extra:", Amount{5, 0, 100, 2.5, true}}},
      .f1 = Group{.left = {"insured", "name", "age", "smoker", "state", "born"},
                  .right = {"", "face", "premium", "plan", "rider"}},
      .f3 = Group{.left = {"rating", "loan"}},
      .f5 = ColumnSetup{},
      .rules = {{.when = {{"age", Below(18)}}, .set = "smoker", .to = 'N'},
                {.when = {{"rider amount", Above(100000)}}, .set = "rider years", .to = 5}},
      .columns = {{"Premium", {"", "", "Annual", "Premium"}, 11},
                  {"Cash value", {"Total", "Net", "Cash", "Value"}, 12},
                  {"Term cover", {"", "", "Term", "Cover"}, 13, When{"rider", Is('Y')}},
                  {"Death benefit", {"", "", "Death", "Benefit"}, 14}},
      .default_sets = {{{"rider", Is('Y')}, {"Premium", "Term cover"}},
                       {{"age", AtMost(75)}, {"Premium", "Cash value"}}}};
}

}  // namespace zarpo::test
