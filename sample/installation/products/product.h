// What it takes to make a product, and how it is installed.
#pragma once

#include <string>
#include <vector>

#include "sample/formats/input_screens.h"
#include "sample/formats/rate_table.h"
#include "sample/formats/report_files.h"
#include "sample/formats/step_writer.h"
#include "sample/installation/installation.h"

namespace zarpo::sample {

inline const std::string kRateFolder = "C/ZARPO/rfdata/";

struct Product {
  std::string name;
  input::Screens screens;
  StepWriter calculation;
  std::vector<RateTable> rate_tables;
  ProposalSource proposal;
};

// Writes the product's directory. Its rate files lie elsewhere.
void AddProduct(Installation& files, const Product& product);

// A variable of the calculation, as the screens and the proposal name it.
template <typename Variable>
constexpr int IndexOf(Variable variable) {
  return variable.operand.index;
}

// The answers to the prompts by their names, for a proposal to quote.
std::map<std::string, FieldRef> AnswersOf(const input::Screens& screens);

}  // namespace zarpo::sample
