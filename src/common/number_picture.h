// Number pictures, such as "$$###,###" or "####.#%".
#pragma once

#include <string>
#include <string_view>

namespace zarpo {

// Sets a number into a picture, right-aligned and rounded, halves away from zero.
//
//   #    a digit position
//   ,    among the digits: one more position, and thousands separators
//   .    the decimal point
//   $$   two positions, and a dollar sign just before the first digit
//
// What stands before and after the number is copied. A minus sign takes a position. A number that
// is too wide comes whole, with "%" in front.
std::string FormatPicture(std::string_view picture, double value);

// "1234567" as "1,234,567".
std::string GroupThousands(std::string_view digits);

}  // namespace zarpo
