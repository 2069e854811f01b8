// A product's constants.
#pragma once

#include <string>

#include "calc/ccd_table.h"
#include "calc/outcome.h"

namespace zarpo::calc {

// Stores each constant of the product's directory over whatever its element holds.
Outcome LoadConstants(const std::string& directory, const CcdTable& tables);

}  // namespace zarpo::calc
