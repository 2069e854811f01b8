// One description of a table of rates gives both its rule and its file:
//
//   const RateTable mortality{.file = "ULCOI.DB1",
//                             .when = {When(kSmoker, calc::Comparison::kEqual, 'N')},
//                             .layout = RateLayout::kToLastKey,
//                             .key = kIssueAge, .lowest_key = 0, .highest_key = 99,
//                             .sex = kSex,
//                             .fields = {{kMortality, 7, 4}}};
//   control += Encode(RuleOf(mortality));
//   file = RateFile(mortality, [](RateRecord at) { return std::vector{Q(at.key, at.female)}; });
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/rates/rule.h"
#include "sample/formats/calc_records.h"
#include "sample/formats/formula.h"

namespace zarpo::sample {

using calc::RateLayout;

// On an IntVar, a CharVar or a RealVar.
calc::RateCondition When(WordVar variable, calc::Comparison comparison, int reference);
calc::RateCondition When(AmountVar variable, calc::Comparison comparison, double reference);

struct RateField {
  std::optional<AmountVar> target;  // The RateValue for row 0; without one the field is skipped.
  int width = 0, decimals = 0;      // In digits; the width includes the decimals.
};

struct RateTable {
  std::string file;  // Of a packed table, NAME.DB1 and the like are cleared away after the run.
  std::vector<calc::RateCondition> when;
  RateLayout layout = RateLayout::kOneRecord;
  WordVar key;
  int lowest_key = 0, highest_key = 0;
  // Rectangular: the rows of every key. Triangular: a key gets this many rows less the key.
  int records_per_key = 0;
  std::optional<WordVar> sex;  // With one, each record holds rates for men and for women.
  std::vector<RateField> fields;
};

calc::RateFileRule RuleOf(const RateTable& table);

// The row counts from 0 within the key's run of records, in the two layouts that have runs.
struct RateRecord {
  int key = 0, row = 0;
  bool female = false;
};

// Gives one value for each field, which is rounded to its decimals and must fit its width.
using Rates = std::function<std::vector<double>(RateRecord)>;

std::string RateFile(const RateTable& table, const Rates& rates);

}  // namespace zarpo::sample
