/*
 * Records a calculation, written as calls with formulas and bodies, as index entries, rules, steps
 * and constants. Statements append to steps_ in the order of the calls. A formula is broken into
 * operations whose inner results go to temporaries, which Append frees at the end of the
 * statement. Jumps are kept as label names until Definitions turns them into step numbers, so a
 * label may be used before it is set, but must be set by the time Definitions or Files is called.
 */
#include "sample/formats/step_writer.h"

#include "common/bytes.h"
#include "sample/formats/calc_records.h"
#include "sample/formats/mistake.h"

namespace zarpo::sample {
namespace {

using calc::Operand;
using calc::OperandKind;
using calc::Operator;

constexpr std::size_t kMostSteps = 10922;

std::uint16_t Number(std::size_t number) { return static_cast<std::uint16_t>(number); }

bool IsCondition(Operator code) {
  return code >= Operator::kAnd && code <= Operator::kWordNotEqual;
}

}  // namespace

AmountVar StepWriter::NewAmount() {
  if (next_amount_ == std::ssize(calc::WorkTables().rate_values)) Mistake("too many amounts");
  return RateValue(next_amount_++);
}

WordVar StepWriter::NewWord() {
  if (next_word_ == std::ssize(calc::WorkTables().words)) Mistake("too many words");
  return WorkWord(next_word_++);
}

void StepWriter::Constant(AmountVar variable, double value) {
  constants_.push_back(
      {variable.operand, ByteWriter().F64(value).bytes(), calc::ConstantType::kAmount});
}

void StepWriter::Constant(WordVar variable, int value) {
  const bool is_character = variable.operand.table == calc::kCharVars;
  constants_.push_back(
      {variable.operand, ByteWriter().I16(value).bytes(),
       is_character ? calc::ConstantType::kCharacter : calc::ConstantType::kInteger});
}

void StepWriter::Set(AmountVar variable, const AmountFormula& value) {
  Assign(variable.operand, value.term);
}

void StepWriter::Set(WordVar variable, const WordFormula& value) {
  Assign(variable.operand, value.term);
}

// Raises the variable to the bound: 3 with a bound of 5 becomes 5. The bound is worked out once
// for the test and again for the assignment.
void StepWriter::AtLeast(AmountVar variable, const AmountFormula& bound) {
  If(variable < bound, [&] { Set(variable, bound); });
}

void StepWriter::AtMost(AmountVar variable, const AmountFormula& bound) {
  If(variable > bound, [&] { Set(variable, bound); });
}

// A failed test goes to the label after the first body. Without a second body both labels name the
// same step, and no jump between them is needed.
void StepWriter::If(const WordFormula& condition, const Body& then, const Body& otherwise) {
  const std::string other = NewLabel(), end = NewLabel();
  GoToUnless(condition, other);
  then();
  if (otherwise) GoTo(end);
  Label(other);
  if (otherwise) otherwise();
  Label(end);
}

void StepWriter::While(const WordFormula& condition, const Body& body) {
  const std::string again = NewLabel();
  Label(again);
  If(condition, [&] {
    body();
    GoTo(again);
  });
}

// The last value is worked out anew before each pass, so the body can move it. After a plain 1 to
// 3 the counter holds 4; if the first value is above the last, the body does not run.
void StepWriter::For(WordVar counter, const WordFormula& first, const WordFormula& last,
                     const Body& body) {
  Set(counter, first);
  While(counter <= last, [&] {
    body();
    Set(counter, counter + 1);
  });
}

// Names the step that will be appended next. At the very end that is the closing Stop that
// Definitions adds.
void StepWriter::Label(const std::string& name) {
  if (!labels_.emplace(name, steps_.size()).second) Mistake("two labels are called " + name);
}

void StepWriter::GoTo(const std::string& label) {
  steps_.push_back({.op = {Operator::kNothing}, .next = label, .is_jump = true});
}

void StepWriter::Stop() { Append({{Operator::kStop}}); }

// The first jump leads straight-line code around the body. The return point has to stay directly
// before the entry, with nothing appended between them, and the last jump goes back to it.
void StepWriter::Subroutine(const std::string& name, const Body& body) {
  const std::string return_point = NewLabel(), end = NewLabel();
  GoTo(end);
  Label(return_point);
  Append({{Operator::kNothing}});
  Label(name + "()");
  body();
  GoTo(return_point);
  Label(end);
}

// The entry's label fills the first link; the second stays empty and so resolves to what follows
// the call.
void StepWriter::Call(const std::string& subroutine) {
  steps_.push_back({.op = {Operator::kCall}, .next = subroutine + "()"});
}

void StepWriter::SkipWhen(const WordFormula& condition, const Body& body) {
  const std::size_t entry = index_.size(), first_step = steps_.size();
  index_.push_back({.first_step = Number(first_step), .first_rule = Number(rules_.size())});
  for (const calc::MstepOp& op : Test(condition)) {
    if (!calc::SignatureOf(op.code).in_rules)
      Mistake("a rule uses an operator that only steps have");
    // Rules name their index entry by a number that counts from 1.
    rules_.push_back({Number(entry + 1), op});
  }
  // The first step runs even when the block is skipped, and the last one's link leads on.
  Append({{Operator::kNothing}});
  body();
  Append({{Operator::kNothing}});
  // Looked up again rather than held as a reference, because a SkipWhen inside the body adds to
  // index_ too. The count includes the two empty steps: a body of three steps gives 5.
  index_[entry].step_count = Number(steps_.size() - first_step);
}

void StepWriter::FillColumns(const WordFormula& year, int map) {
  Perform(map == 1 ? Operator::kFillColumns : Operator::kFillSecondColumns, year);
}

void StepWriter::Display(const WordFormula& number) { Perform(Operator::kDisplay, number); }

calc::Definitions StepWriter::Definitions() const {
  // The limit itself is refused to leave room for the closing Stop: 10921 steps become 10922.
  if (steps_.size() >= kMostSteps) Mistake("too many steps");
  calc::Definitions product{.index = index_, .rules = rules_};
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    const Step& step = steps_[i];
    // A call finds its return point by its link, which must stay exact.
    const std::size_t next = Target(step.next, i);
    product.steps.push_back({step.op,
                             {Number(step.op.code == Operator::kCall ? next : PastJumps(next)),
                              Number(PastJumps(Target(step.alternative, i)))}});
  }
  product.steps.push_back({{Operator::kStop}});
  return product;
}

std::map<std::string, std::string> StepWriter::Files() const {
  const calc::Definitions product = Definitions();
  return {{calc::kIndexFile, EncodeAll(product.index)},
          {calc::kRulesFile, EncodeAll(product.rules)},
          {calc::kStepsFile, EncodeAll(product.steps)},
          {calc::kConstantsFile, EncodeAll(constants_)}};
}

Operand StepWriter::NewVariable(OperandKind kind) {
  return kind == OperandKind::kWord ? NewWord().operand : NewAmount().operand;
}

Operand StepWriter::Temporary(OperandKind kind) {
  // Places are used again by the next statement, so the pool grows only to the most that a single
  // statement needs.
  Scratch& scratch = scratch_[kind];
  if (scratch.used == scratch.places.size()) scratch.places.push_back(NewVariable(kind));
  return scratch.places[scratch.used++];
}

Operand StepWriter::Literal(OperandKind kind, double value) {
  // One place serves each pair of kind and value, so 1 as a word and 1 as an amount are kept
  // apart.
  const auto [entry, is_new] = literals_.try_emplace({kind, value});
  if (!is_new) return entry->second;
  const Operand place = entry->second = NewVariable(kind);
  kind == OperandKind::kWord ? Constant(WordVar{place}, static_cast<int>(value))
                             : Constant(AmountVar{place}, value);
  return place;
}

// Gives the place that holds the term's value after the operations.
Operand StepWriter::Evaluate(const Term& term, Operations& operations) {
  if (term.literal) return Literal(term.kind, *term.literal);
  if (term.arguments.empty()) return term.variable;
  const Operand result = Temporary(term.kind);
  EvaluateInto(result, term, operations);
  return result;
}

// Set(x, a * b + c) gives two operations: a * b into a temporary, then that plus c straight into
// x.
void StepWriter::EvaluateInto(Operand result, const Term& term, Operations& operations) {
  if (term.arguments.empty()) {
    const Operator copy = term.kind == OperandKind::kWord ? Operator::kCopyWord : Operator::kCopy;
    operations.push_back({.code = copy, .a = Evaluate(term, operations), .r = result});
    return;
  }
  calc::MstepOp op{.code = term.code};
  // The second argument comes first because the in-place branch writes the result early: an x + 1
  // here must be worked out before x is overwritten.
  if (term.arguments.size() > 1) op.b = Evaluate(term.arguments[1], operations);
  if (calc::SignatureOf(term.code).r == OperandKind::kUnused) {
    // Rounding works in place.
    EvaluateInto(op.a = result, term.arguments[0], operations);
  } else {
    op.a = Evaluate(term.arguments[0], operations);
    op.r = result;
  }
  operations.push_back(op);
}

// Operations of which the last is a condition.
StepWriter::Operations StepWriter::Test(const WordFormula& condition) {
  Operations operations;
  // A bare variable would give no operation at all, and GoToUnless needs a last one to carry its
  // label, so it is compared with 0.
  Evaluate((IsCondition(condition.term.code) ? condition : condition != 0).term, operations);
  return operations;
}

// Ends a statement.
void StepWriter::Append(const Operations& operations) {
  for (const calc::MstepOp& op : operations) steps_.push_back({op});
  for (auto& [kind, scratch] : scratch_) scratch.used = 0;
}

void StepWriter::Assign(Operand variable, const Term& value) {
  Operations operations;
  EvaluateInto(variable, value, operations);
  Append(operations);
}

void StepWriter::Perform(Operator code, const WordFormula& operand) {
  Operations operations;
  const Operand a = Evaluate(operand.term, operations);
  operations.push_back({code, a});
  Append(operations);
}

void StepWriter::GoToUnless(const WordFormula& condition, const std::string& label) {
  Append(Test(condition));
  steps_.back().alternative = label;
}

std::string StepWriter::NewLabel() { return '#' + std::to_string(next_label_++); }

std::size_t StepWriter::Target(const std::string& label, std::size_t from) const {
  if (label.empty()) return from + 1;
  const auto found = labels_.find(label);
  if (found == labels_.end()) Mistake("nothing is called " + label);
  return found->second;
}

// Every step has links of its own, so a jump need not cost a step when it runs.
std::size_t StepWriter::PastJumps(std::size_t step) const {
  // If step 5 jumps to 9 and 9 jumps to 12, the answer for 5 is 12. A chain with more jumps than
  // there are steps must have come round to itself.
  for (std::size_t jumps = 0; step < steps_.size() && steps_[step].is_jump; ++jumps) {
    if (jumps == steps_.size()) Mistake("a jump leads to itself");
    step = Target(steps_[step].next, step);
  }
  return step;
}

}  // namespace zarpo::sample
