// The mortality behind every rate of the sample. It is made up, and fit for no real policy.
#pragma once

#include <cmath>

namespace zarpo::sample {

// The chance of dying within a year of the age, by Makeham's law: the force of mortality is
// 0.0005 + 0.00003 x 1.1^age. That is for a man who does not smoke. Other lives take a multiple of
// the force, or the rate of another age.
inline double MortalityRate(double age, double multiple = 1) {
  return 1 - std::exp(-multiple * (0.0005 + 0.00003 * std::pow(1.1, age)));
}

}  // namespace zarpo::sample
