// Loading the rates that fit the client.
#pragma once

#include <string>

#include "calc/boxes.h"
#include "calc/ccd_table.h"
#include "calc/outcome.h"

namespace zarpo::calc {

// Loads the rate file of every rule in the product's directory that fits, in order, unpacking what
// is not installed. The agent has been told of a failure by the time it returns.
Outcome LoadRateControl(const std::string& directory, const CcdTable& tables,
                        const BoxColours& colours);

}  // namespace zarpo::calc
