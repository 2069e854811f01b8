/*
 * Encodes a description of the input screens into the files that hold them, and returns the bytes
 * by file name. EncodeScreens leads: it encodes each prompt, rule, column, column set and key
 * action into one record and strings the records together. Records refer to each other by number,
 * which NumberOf takes from the place in a list and Append from the place in a file. Fields lie at
 * fixed offsets reached with PadTo, so the writes must stay in order. A mistake that Require finds
 * is printed and stops the program before any file is returned.
 */
#include "sample/formats/input_screens.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "common/bytes.h"
#include "common/decimal_year.h"
#include "common/text.h"
#include "common/two_letter_code.h"
#include "frontend/screens/columns.h"
#include "frontend/screens/control_records.h"
#include "frontend/screens/dependencies.h"
#include "frontend/screens/prompts.h"
#include "sample/formats/dos_text.h"

namespace zarpo::sample::input {
namespace {

using namespace frontend::screens;

constexpr std::size_t kConstantSize = 21;

void Require(bool condition, const std::string& mistake) {
  if (condition) return;
  std::cerr << "Input screens: " << mistake << '\n';
  std::abort();
}

std::string Fitting(const std::string& text, int width) {
  // The length is taken after the conversion, so it counts characters of the code page: an
  // accented letter that takes two bytes in UTF-8 counts once.
  std::string converted = DosText(text);
  Require(Length(converted) <= width, "too long: " + text);
  return converted;
}

// The list, filled up to the room that a record has for it.
template <typename T>
std::vector<T> FilledTo(int size, std::vector<T> list, const std::string& what) {
  Require(std::ssize(list) <= size, "too many " + what);
  // The added elements are empty ones. Their names are empty too, so NumberOf gives them 0 and the
  // slots point to record 0.
  list.resize(size);
  return list;
}

// Record 0 is the empty one in both files that have names, and "" is its name.
template <typename Named>
int NumberOf(const std::vector<Named>& list, const std::string& name) {
  if (name.empty()) return 0;
  // A name used twice is refused like an unknown one, since a reference to it would be ambiguous.
  // The third element gets number 3, which is its record number, as record 0 comes before the
  // first.
  Require(std::ranges::count(list, name, &Named::name) == 1, "not exactly one is called " + name);
  return static_cast<int>(std::ranges::find(list, name, &Named::name) - list.begin()) + 1;
}

FieldRef RefOf(const Heading&) { return {FieldKind::kLabel}; }
FieldRef RefOf(const Integer& answer) { return {FieldKind::kInteger, answer.variable}; }
FieldRef RefOf(const Amount& answer) { return {FieldKind::kAmount, answer.variable}; }
FieldRef RefOf(const Choice& answer) { return {FieldKind::kCharacter, answer.variable}; }
FieldRef RefOf(const Text& answer) { return {FieldKind::kText, answer.variable}; }
FieldRef RefOf(const TwoLetters& answer) { return {FieldKind::kTwoLetters, answer.variable}; }
FieldRef RefOf(const CalendarDate& answer) { return {FieldKind::kDate, answer.variable}; }

template <typename T>
T As(const Constant& constant, const std::string& prompt) {
  // Checked first, so that a mismatch names the prompt instead of ending in an exception from
  // std::get.
  Require(std::holds_alternative<T>(constant), "a constant does not suit " + prompt);
  return std::get<T>(constant);
}

// The kind of the prompt's variable decides the form of the constant, not the type it was written
// in. A whole number is accepted for an amount, so 5 is stored as the double 5.0; the reverse, a
// double for an integer, is refused.
std::string EncodeConstant(const Screens& screens, const std::string& prompt,
                           const Constant& value) {
  ByteWriter out;
  switch (VariableOf(screens, prompt).kind) {
    case FieldKind::kInteger:
      return out.I16(As<int>(value, prompt)).bytes();
    case FieldKind::kAmount:
      if (const int* whole = std::get_if<int>(&value)) return out.F64(*whole).bytes();
      return out.F64(As<double>(value, prompt)).bytes();
    case FieldKind::kCharacter:
      return out.U8(As<char>(value, prompt)).bytes();
    case FieldKind::kTwoLetters:
      return out.I16(EncodeTwoLetters(As<std::string>(value, prompt))).bytes();
    case FieldKind::kDate:
      return out.F64(decimal_year_from_date(As<Date>(value, prompt))).bytes();
    default:
      // As a typed text lies in its cell.
      return FitLeft(' ' + DosText(As<std::string>(value, prompt)), kConstantSize);
  }
}

void WriteOperator(ByteWriter& out, const Check& check) { out.I16(static_cast<int>(check.op)); }

void WriteConstant(ByteWriter& out, const Screens& screens, const When& when, std::size_t size) {
  // These two operators compare with nothing, so their room is filled with zeros and the prompt is
  // not looked up. Unused slots depend on this: their prompt has no name, and VariableOf would
  // stop the program.
  const bool needed = when.check.op != Operator::kNever && when.check.op != Operator::kAlways;
  out.Text(needed ? EncodeConstant(screens, when.prompt, when.check.constant) : "", size, '\0');
}

// Each writes what its kind keeps between the variable and the follow-up number.
void WriteAnswer(ByteWriter&, const Heading&) {}

void WriteAnswer(ByteWriter& out, const Integer& answer) {
  // The minimum follows the variable at offset 68. The gaps put the maximum at 76 and the initial
  // value at 84, the same places that the three doubles of an amount take.
  out.I16(answer.min).PadTo(76).I16(answer.max).PadTo(84).I16(answer.initial);
}

void WriteAnswer(ByteWriter& out, const Amount& answer) {
  out.F64(answer.min).F64(answer.max).F64(answer.initial).I16(answer.cents);
}

void WriteAnswer(ByteWriter& out, const Choice& answer) {
  const auto choices = FilledTo(kChoices, answer.choices, "choices");
  // All the characters come first and then all the texts, so both loops must run over the filled
  // list to keep the texts at their offsets.
  out.I16(answer.table).PadTo(94);
  for (const auto& [character, text] : choices) out.U8(character);
  for (const auto& [character, text] : choices) out.Text(Fitting(text, 16), 18, '\0');
  out.PadTo(294).U8(answer.initial);
}

// The input screens drop the last character of a default text.
void WriteAnswer(ByteWriter& out, const Text& answer) {
  // At most 16 characters and the blank end at offset 312, just before the popup number at 313.
  out.PadTo(295).Bytes(Fitting(answer.initial, 16) + ' ');
}

void WriteAnswer(ByteWriter& out, const TwoLetters& answer) {
  out.PadTo(84).I16(EncodeTwoLetters(answer.initial));
}

void WriteAnswer(ByteWriter& out, const CalendarDate& answer) {
  out.PadTo(84).F64(decimal_year_from_date(answer.initial));
}

std::string EncodePrompt(const Screens& screens, const Prompt& prompt, int popup, int help) {
  const FieldRef variable = VariableOf(screens, prompt.name);
  ByteWriter out;
  out.Text(Fitting(prompt.text, 40), 41, '\0').I16(prompt.value_offset);
  out.PadTo(64).I16(static_cast<int>(variable.kind)).I16(variable.index);
  std::visit([&](const auto& answer) { WriteAnswer(out, answer); }, prompt.answer);
  return out.PadTo(313).I16(popup).I16(help).PadTo(PromptRecord::kSize).bytes();
}

std::string EncodePopup(const Screens& screens, const Prompt& prompt) {
  const std::vector<FollowUp> follow_ups = FilledTo(kPopupSlots, prompt.follow_ups, "follow-ups");
  ByteWriter out;
  for (const FollowUp& follow_up : follow_ups) out.I16(NumberOf(screens.prompts, follow_up.ask));
  for (const FollowUp& follow_up : follow_ups) {
    WriteOperator(out, follow_up.answer);
    // A follow-up tests the answer to this same prompt, so the constant is encoded by this
    // prompt's kind.
    WriteConstant(out, screens, {prompt.name, follow_up.answer}, kConstantSize);
  }
  return out.bytes();
}

std::string EncodeHelp(const std::string& help) {
  ByteWriter out;
  out.PadTo(25);
  for (const std::string_view line : FilledTo(kHelpLines, SplitLines(help), "lines: " + help)) {
    out.Text(Fitting(std::string(line), 77), 79, '\0');
  }
  return out.bytes();
}

std::string EncodeAction(const Screens& screens, const Action& action) {
  const Group* group = std::get_if<Group>(&action);
  ByteWriter out;
  // A disabled key keeps an empty record. Of the others, a group stands for a screen with its
  // prompts, and whatever is not a group is written as the column setup.
  if (!std::holds_alternative<Disabled>(action)) {
    const KeyAction word = group != nullptr ? KeyAction::kScreenGroup : KeyAction::kColumnSetup;
    out.PadTo(18).U8(1).I16(static_cast<int>(word)).PadTo(29);
  }
  if (group != nullptr) {
    // The left column is filled up to all its slots, so the right one begins at the same place
    // however few prompts are on the left.
    for (const std::vector<std::string>& column : {group->left, group->right}) {
      for (const std::string& name : FilledTo(kSlotsPerColumn, column, "prompts in a column")) {
        out.I16(NumberOf(screens.prompts, name));
      }
    }
  }
  return out.PadTo(FKeyAction::kSize).bytes();
}

std::string EncodeRule(const Screens& screens, const Rule& rule) {
  const std::vector<When> conditions = FilledTo(kRuleConditions, rule.when, "conditions");
  ByteWriter out;
  out.PadTo(2);
  for (const When& when : conditions) out.I16(NumberOf(screens.prompts, when.prompt));
  for (const When& when : conditions) WriteOperator(out, when.check);
  for (const When& when : conditions) WriteConstant(out, screens, when, kConstantSize);
  out.I16(NumberOf(screens.prompts, rule.set)).PadTo(131);
  // The new value takes the form of the prompt that is set, whatever the kinds of the prompts in
  // the conditions.
  out.Bytes(EncodeConstant(screens, rule.set, rule.to));
  return out.PadTo(DependencyRecord::kSize).bytes();
}

std::string EncodeColumn(const Screens& screens, const Column& column) {
  ByteWriter out;
  out.PadTo(20);
  for (const std::string& line : column.heading) {
    // The extra place leaves at least one blank before the heading, and another blank is added
    // after it.
    out.Bytes(AlignRight(Fitting(line, kHeadingWidth), kHeadingWidth + 1)).U8(' ');
  }
  out.PadTo(65).I16(column.selector);
  out.Text(Fitting(column.name, kColumnNameWidth), kColumnNameWidth, ' ');
  if (column.available) {
    out.PadTo(83).I16(1).I16(NumberOf(screens.prompts, column.available->prompt)).PadTo(89);
    WriteOperator(out, column.available->check);
    // There are only 8 bytes here, not the 21 of popups and rules: room for a number, a date, a
    // character or two letters.
    WriteConstant(out, screens, *column.available, sizeof(double));
  }
  return out.PadTo(ColumnRecord::kSize).bytes();
}

std::string EncodeDefaultSet(const Screens& screens, const DefaultSet& set) {
  ByteWriter out;
  out.PadTo(23).I16(NumberOf(screens.prompts, set.when.prompt));
  WriteOperator(out, set.when.check);
  WriteConstant(out, screens, set.when, sizeof(double));
  out.PadTo(50);
  for (const std::string& name : FilledTo(kLastReportColumn, set.columns, "columns in a set")) {
    out.I16(NumberOf(screens.columns, name));
  }
  return out.bytes();
}

// Appends a record and gives its number.
int Append(std::string& file, const std::string& record) {
  // The number comes from the size of the file, so every record in it must be as long as the empty
  // one at its start. With records of 100 bytes, the first one appended makes 200 bytes and gets
  // 200 / 100 - 1 = 1.
  file += record;
  return static_cast<int>(file.size() / record.size()) - 1;
}

}  // namespace

std::map<std::string, std::string> EncodeScreens(const Screens& screens) {
  // Every file but that of the keys begins with an empty record.
  std::string prompts(PromptRecord::kSize, '\0'), popups(PopupRecord::kSize, '\0');
  std::string help(HelpRecord::kSize, '\0'), rules(DependencyRecord::kSize, '\0');
  // The empty column is encoded like the others and not just zeroed, so its heading and name are
  // filled with blanks.
  std::string columns = EncodeColumn(screens, {}), sets(DefaultColumnSet::kSize, '\0'), keys;
  for (const Prompt& prompt : screens.prompts) {
    // The popup and the help text go first, because the prompt's record holds their numbers. A
    // prompt without them refers to record 0.
    const int popup = prompt.follow_ups.empty() ? 0 : Append(popups, EncodePopup(screens, prompt));
    const int help_number = prompt.help.empty() ? 0 : Append(help, EncodeHelp(prompt.help));
    prompts += EncodePrompt(screens, prompt, popup, help_number);
  }
  // The place in this file stands for the key, so the fourth needs a record as well, and there is
  // no empty one in front.
  for (const Action& action : {screens.f1, screens.f2, screens.f3, Action{}, screens.f5}) {
    keys += EncodeAction(screens, action);
  }
  Require(std::ssize(screens.rules) <= kMostRules, "too many rules");
  for (const Rule& rule : screens.rules) rules += EncodeRule(screens, rule);
  for (const Column& column : screens.columns) columns += EncodeColumn(screens, column);
  for (const DefaultSet& set : screens.default_sets) sets += EncodeDefaultSet(screens, set);
  return {{std::string(kPromptFile), prompts},    {std::string(kPopupFile), popups},
          {std::string(kHelpFile), help},         {std::string(kKeyActionFile), keys},
          {std::string(kDependencyFile), rules},  {std::string(kColumnFile), columns},
          {std::string(kDefaultColumnFile), sets}};
}

FieldRef VariableOf(const Screens& screens, const std::string& prompt) {
  // NumberOf gives 0 for an empty name, and the index below would then fall before the first
  // prompt.
  Require(!prompt.empty(), "a prompt has no name");
  return std::visit([](const auto& answer) { return RefOf(answer); },
                    screens.prompts[NumberOf(screens.prompts, prompt) - 1].answer);
}

}  // namespace zarpo::sample::input
