// The value table for a spreadsheet, in the Data Interchange Format.
#pragma once

#include <string>

#include "proposal/data/values.h"

namespace zarpo::proposal {

// Four rows of headings and the policy years from 1 to the last, each with the age at its start.
std::string DifFile(const ValueTable& table, int last_year);

}  // namespace zarpo::proposal
