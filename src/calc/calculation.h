// KZCALC, which calculates one illustration in the shell's memory.
#pragma once

#include "platform/program.h"

namespace zarpo::calc {

// The arguments are the address of the shared block and the product's name. Gives an Outcome.
int RunCalculation(const Arguments& arguments);

}  // namespace zarpo::calc
