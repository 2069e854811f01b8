#include "calc/step_machine.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "calc/arithmetic.h"

namespace zarpo::calc {
namespace {

using enum Operator;

// A step whose operands and links have been looked up, so that running it needs no checks.
struct Instruction {
  Operator code = kStop;
  Operand start;  // Where kLookUp counts from.
  std::byte *a = nullptr, *b = nullptr, *r = nullptr;
  Instruction *next = nullptr, *alternative = nullptr;
};

// Why the machine halted, and the instruction to blame.
struct Halt {
  Problem problem = Problem::kNone;
  const Instruction* at = nullptr;
};

enum class Pass { kRules, kSteps };

Instruction Resolve(const CcdTable& tables, const MstepOp& op) {
  const Signature signature = SignatureOf(op.code);
  Instruction instruction{.code = signature.does_something ? op.code : kNothing, .start = op.a};
  const auto find = [&](OperandKind kind, Operand operand) -> std::byte* {
    if (kind == OperandKind::kUnused) return nullptr;
    std::byte* element =
        kind == OperandKind::kWord ? FindWord(tables, operand) : FindAmount(tables, operand);
    if (element == nullptr) instruction.code = kBadOperand;
    return element;
  };
  instruction.a = find(signature.a, op.a);
  instruction.b = find(signature.b, op.b);
  instruction.r = find(signature.r, op.r);
  return instruction;
}

// One instruction for each step, and one more on which every link beyond them ends.
std::vector<Instruction> Translate(const CcdTable& tables, std::span<const Mstep> steps) {
  const std::size_t beyond = std::max<std::size_t>(steps.size(), 1);
  std::vector<Instruction> program(beyond + 1);
  const auto linked = [&](std::size_t step) { return &program[std::min(step, beyond)]; };
  // Step 0 is a stop whatever the file says.
  for (std::size_t i = 1; i < steps.size(); ++i) {
    program[i] = Resolve(tables, steps[i].op);
    program[i].next = linked(steps[i].link.next);
    program[i].alternative = linked(steps[i].link.alternative);
    // A call of step 0 only stops, and there is no step before that to return through.
    if (program[i].code == kCall && steps[i].link.next == 0) program[i].code = kStop;
  }
  program[beyond].code = kBadLink;
  return program;
}

template <typename T>
Problem Divide(T dividend, T divisor, std::byte* result, auto store) {
  if (divisor == 0) return Problem::kDivideByZero;
  store(result, dividend / divisor);
  return Problem::kNone;
}

Problem Raise(const Instruction& step, Pass pass) {
  const double base = AmountAt(step.a);
  if (pass == Pass::kSteps && base < 0.0) return Problem::kNegativeBase;
  const double power = std::pow(base, AmountAt(step.b));
  if (!std::isfinite(power)) return Problem::kNoFinitePower;
  StoreAmount(step.r, power);
  return Problem::kNone;
}

Problem LookUp(const CcdTable& tables, const Instruction& step) {
  // The sum wraps like any word, so an offset may be negative.
  const auto index = static_cast<MstepIndex>(step.start.index + WordAt(step.b));
  const std::byte* element = FindAmount(tables, {step.start.table, index});
  if (element == nullptr) return Problem::kNoSuchElement;
  StoreAmount(step.r, AmountAt(element));
  return Problem::kNone;
}

Problem Round(const Instruction& step) {
  const unsigned decimals = WordAt(step.b);
  if (decimals > kMostDecimals) return Problem::kTooManyDecimals;
  StoreAmount(step.a, RoundOp(step.code, AmountAt(step.a), decimals));
  return Problem::kNone;
}

// Copies into one year of each report column the rate value that a row of the map names for it.
Problem FillColumns(const CcdTable& tables, TableNumber map, MstepIndex year) {
  for (MstepIndex column = 1; column <= kLastReportColumn; ++column) {
    const MstepIndex source = WordAt(FindWord(tables, {map, column}));
    if (source == 0) continue;
    const std::byte* from = FindAmount(tables, {kRateValues, source});
    std::byte* to =
        FindAmount(tables, {static_cast<TableNumber>(kColumnValues + column - 1), year});
    if (from == nullptr || to == nullptr) return Problem::kNoSuchElement;
    // A few cents below zero would be printed as "-0".
    const double value = AmountAt(from);
    StoreAmount(to, value > -1.0 && value < 0.0 ? 0.0 : value);
  }
  return Problem::kNone;
}

Halt Execute(Instruction* next, const CcdTable& tables, const Surroundings& world, Pass pass) {
  for (Instruction* step = next;;) {
    const Instruction* previous = std::exchange(step, next);
    next = step->next;
    const auto a = [&] { return AmountAt(step->a); };
    const auto b = [&] { return AmountAt(step->b); };
    const auto word_a = [&]() -> unsigned { return WordAt(step->a); };
    const auto word_b = [&]() -> unsigned { return WordAt(step->b); };
    const auto decide = [&](bool holds) {
      StoreWord(step->r, holds);
      if (!holds) next = step->alternative;
    };

    Problem problem = Problem::kNone;
    // clang-format off
    switch (step->code) {
      case kStop:               return {};
      case kBadOperand:         return {Problem::kNoSuchElement, step};
      case kBadLink:            return {Problem::kNoSuchStep, previous};
      case kNothing:            break;
      // A subroutine leaves through the step before its first, which now leads back here. There is
      // no stack of returns: the link stays rewritten in this run's own copy of the program until
      // the next call of the same subroutine, so the last caller is the one that it returns to.
      case kCall:               (next - 1)->next = step + 1; break;

      case kAdd:                StoreAmount(step->r, a() + b()); break;
      case kSubtract:           StoreAmount(step->r, a() - b()); break;
      case kMultiply:           StoreAmount(step->r, a() * b()); break;
      case kDivide:             problem = Divide(a(), b(), step->r, StoreAmount); break;
      case kPower:              problem = Raise(*step, pass); break;
      case kCopy:               StoreAmount(step->r, a()); break;
      case kLookUp:             problem = LookUp(tables, *step); break;
      case kRoundUp:
      case kRoundDown:
      case kRoundHalfUp:        problem = Round(*step); break;

      case kWordAdd:            StoreWord(step->r, word_a() + word_b()); break;
      case kWordSubtract:       StoreWord(step->r, word_a() - word_b()); break;
      case kWordMultiply:       StoreWord(step->r, word_a() * word_b()); break;
      case kWordDivide:         problem = Divide(word_a(), word_b(), step->r, StoreWord); break;
      case kCopyWord:           StoreWord(step->r, word_a()); break;
      case kWordToAmount:       StoreAmount(step->r, word_a()); break;
      case kAmountToWord:       StoreWord(step->r, AmountToWord(a())); break;
      case kAge:                StoreWord(step->r, AgeFromDate(a(), world.today)); break;

      case kAnd:                decide(word_a() != 0 && word_b() != 0); break;
      case kOr:                 decide(word_a() != 0 || word_b() != 0); break;
      case kGreater:            decide(a() > b()); break;
      case kGreaterOrEqual:     decide(a() >= b()); break;
      case kLess:               decide(a() < b()); break;
      case kLessOrEqual:        decide(a() <= b()); break;
      case kEqual:              decide(a() == b()); break;
      case kNotEqual:           decide(a() != b()); break;
      case kWordGreater:        decide(word_a() > word_b()); break;
      case kWordGreaterOrEqual: decide(word_a() >= word_b()); break;
      case kWordLess:           decide(word_a() < word_b()); break;
      case kWordLessOrEqual:    decide(word_a() <= word_b()); break;
      case kWordEqual:          decide(word_a() == word_b()); break;
      case kWordNotEqual:       decide(word_a() != word_b()); break;

      case kDisplay:            world.display(static_cast<std::int16_t>(word_a())); break;
      case kFillColumns:        problem = FillColumns(tables, kColumnMap, word_a()); break;
      case kFillSecondColumns:  problem = FillColumns(tables, kColumnMap + 1, word_a()); break;
    }
    // clang-format on
    if (problem != Problem::kNone) return {problem, step};
  }
}

}  // namespace

std::optional<Fault> RunMsteps(const CcdTable& tables, std::span<const Mstep> steps,
                               const Surroundings& surroundings) {
  std::vector<Instruction> program = Translate(tables, steps);
  const Halt halt = Execute(&program[1], tables, surroundings, Pass::kSteps);
  if (halt.problem == Problem::kNone) return std::nullopt;
  return Fault{halt.problem, kStepsFile, static_cast<std::size_t>(halt.at - program.data())};
}

Problem PerformRule(const CcdTable& tables, const MstepOp& op) {
  if (!SignatureOf(op.code).in_rules) return Problem::kNone;
  Instruction stop, rule = Resolve(tables, op);
  rule.next = rule.alternative = &stop;
  return Execute(&rule, tables, {}, Pass::kRules).problem;
}

}  // namespace zarpo::calc
