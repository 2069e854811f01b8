/*
 * Puts a product's screens, calculation, reports and rate rules into its own folder, and maps each
 * prompt that takes an answer to the variable behind it.
 */
#include "sample/installation/products/product.h"

#include "sample/formats/calc_records.h"

namespace zarpo::sample {

void AddProduct(Installation& files, const Product& product) {
  const std::string folder = "C/ZARPO/" + product.name + ".PDF/";
  for (const auto& group : {input::EncodeScreens(product.screens), product.calculation.Files(),
                            ReportFiles(product.proposal)}) {
    for (const auto& [name, bytes] : group) files[folder + name] = bytes;
  }
  for (const RateTable& table : product.rate_tables) {
    // Rules are appended in table order, so adding the same product twice would repeat them.
    files[folder + "RATEFILE.CTL"] += Encode(RuleOf(table));
  }
}

std::map<std::string, FieldRef> AnswersOf(const input::Screens& screens) {
  std::map<std::string, FieldRef> fields;
  for (const input::Prompt& prompt : screens.prompts) {
    if (std::holds_alternative<input::Heading>(prompt.answer)) continue;
    fields[prompt.name] = input::VariableOf(screens, prompt.name);
  }
  return fields;
}

}  // namespace zarpo::sample
