// The pass over the rules that decides, before any step runs, which blocks this client needs.
#pragma once

#include <optional>

#include "calc/ccd_table.h"
#include "calc/definitions.h"
#include "calc/outcome.h"

namespace zarpo::calc {

// Performs the group of rules of each index entry. When its last result is the word 1, the first
// step of the entry's block is linked past the others. What the rules compute stays in the tables.
[[nodiscard]] std::optional<Fault> AnalyzeFormRules(const CcdTable& tables, Definitions& product);

}  // namespace zarpo::calc
