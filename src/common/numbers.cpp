#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/text.h"

namespace zarpo {
namespace {

constexpr int kSignificantDigits = 16;

// Outside this range a number is written with an exponent.
constexpr double kSmallestPlain = 1e-16, kLargestPlain = 1e16;

// The shortest text that reads back as the same value.
std::string ShortestText(double value, std::chars_format format) {
  char text[64];
  return {text, std::to_chars(std::begin(text), std::end(text), value, format).ptr};
}

}  // namespace

int RoundToInt(double value) {
  constexpr double kLimit = 1e9;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(value, -kLimit, kLimit)));
}

double LeadingNumber(std::string_view text) {
  text = TrimLeft(text, " \t");
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // The test also keeps out "inf" and "nan".
  if (text.empty() || (!IsDigit(text[0]) && text[0] != '.')) return 0;
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return negative ? -value : value;
}

std::string NumberText(double value) {
  if (value == 0) return "0";
  const std::string rounded = Format("%.*E", kSignificantDigits - 1, std::abs(value));
  const double size = LeadingNumber(rounded);
  std::string digits = rounded;
  if (size >= kSmallestPlain && size < kLargestPlain) {
    digits = TrimLeft(ShortestText(size, std::chars_format::fixed), "0");
  }
  return value < 0 ? '-' + digits : digits;
}

std::string PrintedValue(double value) { return (value < 0 ? "" : " ") + NumberText(value) + ' '; }

}  // namespace zarpo
