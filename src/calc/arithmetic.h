// Rounding, conversion and age, as stored products expect them to the last bit.
#pragma once

#include <cstdint>

#include "calc/operators.h"
#include "common/decimal_year.h"

namespace zarpo::calc {

constexpr unsigned kMostDecimals = 9;

// Works on the size of the amount and keeps its sign. kRoundUp adds a whole unit of the last
// decimal even to an exact value. An amount too large to scale into 31 bits comes back as it is.
// There are at most kMostDecimals.
double RoundOp(Operator rounding, double amount, unsigned decimals);

// The low 16 bits of the whole part; 0 from 65535 up.
std::uint16_t AmountToWord(double amount);

// The age nearest birthday, in years of 365.25 days.
std::int32_t AgeFromDate(DecimalYear birth, Date today);

}  // namespace zarpo::calc
