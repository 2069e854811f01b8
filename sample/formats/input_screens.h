// A product's input screens, written with names instead of record numbers.
//
//   const Screens screens{
//       .prompts = {{"age", "Issue age:", Integer{.variable = 1, .max = 80, .initial = 35},
//                    "The client's age at the nearest birthday."},
//                   {"rider", "Term rider:", YesNo(1, 'N'), "Adds term cover.",
//                    {{Is('Y'), "rider amount"}}},
//                   {"rider amount", "Amount:", Amount{.variable = 2, .max = 500000}}},
//       .f1 = Group{.left = {"age", "", "rider"}},
//       .f5 = ColumnSetup{},
//       .rules = {{.when = {{"age", Above(70)}}, .set = "rider", .to = 'N'}},
//       .columns = {{"Premium", {"", "", "Annual", "Premium"}, 1},
//                   {"Term cover", {"", "", "Term", "Cover"}, 2, When{"rider", Is('Y')}}},
//       .default_sets = {{{"rider", Is('Y')}, {"Premium", "Term cover"}},
//                        {{"age", Anything()}, {"Premium"}}}};
//
// Texts are UTF-8. An unknown name, or more than a file can hold, is a mistake in the source and
// stops the program.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/shared_block.h"
#include "frontend/screens/variables.h"
#include "platform/clock.h"

namespace zarpo::sample::input {

using frontend::screens::Operator;

// The kinds of answer. `variable` is the index in the kind's array of the shared block.

struct Integer {
  int variable = 0, min = 0, max = 999, initial = 0;
};

struct Amount {
  int variable = 0;
  double min = 0, max = 999999999, initial = 0;
  bool cents = false;
};

struct Choice {
  int variable = 0;
  std::vector<std::pair<char, std::string>> choices;  // Upper-case letters and what they mean.
  char initial = ' ';
  int table = 0;  // The year-by-year table, 1 to 5, that the answer T opens.
};

inline Choice YesNo(int variable, char initial) {
  return {variable, {{'Y', "Yes"}, {'N', "No"}}, initial};
}

struct Text {
  int variable = 0;
  std::string initial;
};

// In the fifth to seventh slot of the first screen, it starts as the agent's state.
struct TwoLetters {
  int variable = 0;
  std::string initial;
};

struct CalendarDate {
  int variable = 0;
  Date initial{1860, 1, 1};
};

// A line of text that asks nothing.
struct Heading {};

using Answer = std::variant<Heading, Integer, Amount, Choice, Text, TwoLetters, CalendarDate>;

// A value for some prompt: 35, 0.5, 'Y', "IL" or Date{1990, 1, 1}.
using Constant = std::variant<int, double, char, std::string, Date>;

struct Check {
  Operator op = Operator::kNever;
  Constant constant;
};

// Rules know only the first four.
inline Check Is(Constant value) { return {Operator::kEqual, value}; }
inline Check IsNot(Constant value) { return {Operator::kNotEqual, value}; }
inline Check Below(Constant value) { return {Operator::kLess, value}; }
inline Check Above(Constant value) { return {Operator::kGreater, value}; }
inline Check AtMost(Constant value) { return {Operator::kAtMost, value}; }
inline Check AtLeast(Constant value) { return {Operator::kAtLeast, value}; }
inline Check Anything() { return {Operator::kAlways}; }

// A check of the answer to the named prompt.
struct When {
  std::string prompt;
  Check check;
};

// A prompt that is asked when the answer just given passes the check.
struct FollowUp {
  Check answer;
  std::string ask;
};

struct Prompt {
  std::string name, text;
  Answer answer;
  std::string help;  // Up to five lines of 77 characters, with "\n" between them.
  std::vector<FollowUp> follow_ups;
  int value_offset = 20;  // The most that leaves room for every kind of value in either column.
};

// Up to 15 names of prompts in each column; "" leaves a row empty.
struct Group {
  std::vector<std::string> left, right;
};

struct Disabled {};
struct ColumnSetup {};
using Action = std::variant<Disabled, Group, ColumnSetup>;

struct Rule {
  std::vector<When> when;  // One to five, which must all hold.
  std::string set;
  Constant to;
};

struct Column {
  std::string name;  // Up to 15 characters, as the column setup lists it.
  std::array<std::string, kHeadingLines> heading;  // Up to 9 characters each; set flush right.
  int selector = 0;                                // What the calculation finds in the column map.
  std::optional<When> available;
};

struct DefaultSet {
  When when;
  std::vector<std::string> columns;  // Up to 19 names; "" leaves a position unused.
};

struct Screens {
  std::vector<Prompt> prompts;
  Action f1, f2, f3, f5;  // The prompts of F3 are the modifiers, which F6 clears.
  std::vector<Rule> rules;
  std::vector<Column> columns;
  std::vector<DefaultSet> default_sets;  // The first whose condition holds applies.
};

// The seven control files, by their names within the product's directory.
std::map<std::string, std::string> EncodeScreens(const Screens& screens);

// Where the answer to a prompt is kept, for the calculation and the proposal to refer to.
FieldRef VariableOf(const Screens& screens, const std::string& prompt);

}  // namespace zarpo::sample::input
