// The last words of a calculation that fails. Each waits for a key and leaves the screen as it is.
#pragma once

#include <string_view>

#include "calc/boxes.h"
#include "calc/outcome.h"

namespace zarpo::calc {

// On a cleared screen. The fault's file lies in the directory, which ends with a backslash.
void ReportFault(std::string_view directory, const Fault& fault);

// On standard output, below the boxes.
void ReportRateTrouble(std::string_view text);

// In the prompt box.
void ReportNoRateFits(const BoxColours& colours);

}  // namespace zarpo::calc
