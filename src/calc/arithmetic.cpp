/*
 * Does the arithmetic for rounding steps, word conversion and ages. RoundOp scales, adds and cuts,
 * and AgeFromDate rounds through it. Conversions from double to integer go through WholePart,
 * whose range check comes before the cast.
 */
#include "calc/arithmetic.h"

#include <cmath>

namespace zarpo::calc {
namespace {

// Just over a half, so that 1.005, which is stored a little low, still rounds up.
constexpr double kHalfUp = 0.50000001;
constexpr double kLargestWord = 65535.0, kLargestInteger = 2147483647.0, kDaysInYear = 365.25;

double PowerOfTen(unsigned exponent) {
  // 32 bits hold 10 to the 9th but not to the 10th, hence the limit of kMostDecimals.
  std::int32_t power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

double AddendOf(Operator rounding) {
  if (rounding == Operator::kRoundHalfUp) return kHalfUp;
  return rounding == Operator::kRoundUp ? 1.0 : 0.0;
}

// 0 for what 32 bits cannot hold.
std::int32_t WholePart(double amount) {
  return std::abs(amount) <= kLargestInteger ? static_cast<std::int32_t>(amount) : 0;
}

}  // namespace

double RoundOp(Operator rounding, double amount, unsigned decimals) {
  const double sign = amount < 0.0 ? -1.0 : 1.0;
  const double scale = PowerOfTen(decimals);
  const double scaled = std::abs(amount) * scale + AddendOf(rounding);
  // Rounding 1.005 half up to 2 decimals gives about 100.5 + 0.50000001, cut to 101, so 1.01.
  // Rounding up 2.0 gives 200 + 1, so 2.01.
  return scaled < kLargestInteger ? sign * (WholePart(scaled) / scale) : amount;
}

std::uint16_t AmountToWord(double amount) {
  // Only the upper side is limited: -1.0 passes and wraps to 65535.
  return amount < kLargestWord ? static_cast<std::uint16_t>(WholePart(amount)) : 0;
}

std::int32_t AgeFromDate(DecimalYear birth, Date today) {
  const double now = ((today.year - kBaseYear) * kDaysInYear + DayOfYear(today)) / kDaysInYear;
  return WholePart(RoundOp(Operator::kRoundHalfUp, now - birth, 0));
}

}  // namespace zarpo::calc
