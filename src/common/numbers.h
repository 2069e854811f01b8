// Numbers as the text files hold them, and rounding.
#pragma once

#include <string>
#include <string_view>

namespace zarpo {

// The nearest integer, halves going to the even one. It stops at plus or minus a thousand million,
// so that two results can be added, and gives 0 for what is not a number.
int RoundToInt(double value);

// The decimal number that a text begins with after any blanks, or 0.
double LeadingNumber(std::string_view text);

// Decimal digits without blanks: at most 16 significant ones, no 0 before the point and none at
// the end of the fraction, as in "-.5".
std::string NumberText(double value);

// The same with a blank in place of a plus sign and a blank behind, as in " 12.5 ".
std::string PrintedValue(double value);

}  // namespace zarpo
