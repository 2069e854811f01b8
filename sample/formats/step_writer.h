// Writes a product's steps, rules and constants from statements over named variables:
//
//   StepWriter steps;
//   steps.Constant(kPolicyFee, 5.0);
//   steps.For(kYear, 1, 100 - kIssueAge, [&] {
//     steps.For(kMonth, 1, 12, [&] { steps.Call("month"); });
//     steps.SkipWhen(kLoanWanted != 'Y', [&] { steps.Set(kLoan, kLoan + InputTable(2)[kYear]); });
//     steps.If(kFund < 0, [&] { steps.GoTo("lapsed"); });
//     steps.FillColumns(kYear);
//   });
//   steps.Label("lapsed");
//   steps.Subroutine("month", [&] { steps.Set(kFund, Round(kFund * kGrowth - kPolicyFee, 2)); });
//
// The statements run in the order written, and the calculation stops after the last.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calc/definitions.h"
#include "sample/formats/formula.h"

namespace zarpo::sample {

class StepWriter {
 public:
  using Body = std::function<void()>;

  // Working variables that need no fixed place. They are zero at the start.
  AmountVar NewAmount();
  WordVar NewWord();

  // Stored before the rates are loaded, wherever the statement stands.
  void Constant(AmountVar variable, double value);
  void Constant(WordVar variable, int value);

  void Set(AmountVar variable, const AmountFormula& value);
  void Set(WordVar variable, const WordFormula& value);

  // Raises or lowers a variable to a bound that it has passed.
  void AtLeast(AmountVar variable, const AmountFormula& bound);
  void AtMost(AmountVar variable, const AmountFormula& bound);

  void If(const WordFormula& condition, const Body& then, const Body& otherwise = {});
  void While(const WordFormula& condition, const Body& body);

  // The last value is included, and is computed again for each round.
  void For(WordVar counter, const WordFormula& first, const WordFormula& last, const Body& body);

  // A label may be used before it is placed.
  void Label(const std::string& name);
  void GoTo(const std::string& label);
  void Stop();

  // A subroutine may stand anywhere and runs only when called. It may call others, but not itself.
  void Subroutine(const std::string& name, const Body& body);
  void Call(const std::string& subroutine);

  // A rule block. The condition is decided once, before any step runs, so it sees only the client's
  // data, the constants and the rates.
  void SkipWhen(const WordFormula& condition, const Body& body);

  // Fills one year of the report columns from the rate values that column map 1 or 2 names.
  void FillColumns(const WordFormula& year, int map = 1);

  // Shows a number in the progress box.
  void Display(const WordFormula& number);

  calc::Definitions Definitions() const;
  const std::vector<calc::ConstantRecord>& constants() const { return constants_; }

  // The bytes of the four files, by their names in the product's directory.
  std::map<std::string, std::string> Files() const;

 private:
  // An empty label stands for the following step.
  struct Step {
    calc::MstepOp op;
    std::string next, alternative;
    bool is_jump = false;
  };

  // Holds a part of a formula until the statement ends.
  struct Scratch {
    std::vector<calc::Operand> places;
    std::size_t used = 0;
  };

  using Operations = std::vector<calc::MstepOp>;

  calc::Operand NewVariable(calc::OperandKind kind);
  calc::Operand Temporary(calc::OperandKind kind);
  calc::Operand Literal(calc::OperandKind kind, double value);
  calc::Operand Evaluate(const Term& term, Operations& operations);
  void EvaluateInto(calc::Operand result, const Term& term, Operations& operations);
  Operations Test(const WordFormula& condition);
  void Append(const Operations& operations);
  void Assign(calc::Operand variable, const Term& value);
  void Perform(calc::Operator code, const WordFormula& operand);
  void GoToUnless(const WordFormula& condition, const std::string& label);
  std::string NewLabel();
  std::size_t Target(const std::string& label, std::size_t from) const;
  std::size_t PastJumps(std::size_t step) const;

  std::vector<Step> steps_{1};  // Step 0 is the stop.
  std::map<std::string, std::size_t> labels_;
  std::vector<calc::FormRule> rules_;
  std::vector<calc::MlibIndexEntry> index_;
  std::vector<calc::ConstantRecord> constants_;
  std::map<std::pair<calc::OperandKind, double>, calc::Operand> literals_;
  std::map<calc::OperandKind, Scratch> scratch_;
  int next_amount_ = kFirstOwnAmount, next_word_ = kFirstOwnWord, next_label_ = 0;
};

}  // namespace zarpo::sample
