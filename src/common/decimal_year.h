// Dates as the client data holds them: years since the start of 1860, so that they can be compared
// and subtracted as numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace zarpo {

using DecimalYear = double;

constexpr int kBaseYear = 1860;

constexpr bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// 1 for the first of January. A day beyond the end of its month counts on into the next.
int DayOfYear(Date date);

DecimalYear decimal_year_from_date(Date date);

// Any value gives some date, and one that was encoded gives that date back.
Date date_from_decimal_year(DecimalYear value);

// From the digits MMDDYYYY. Refuses a month outside 1 to 12, a day outside 1 to 31 and a year
// outside 1860 to 3000.
[[nodiscard]] std::optional<DecimalYear> decimal_year_from_text(std::string_view text);

// As MMDDYYYY.
std::string decimal_year_to_text(DecimalYear value);

// As MM-DD-YYYY, the form that dates a printed page.
std::string PrintedDate(Date date);

}  // namespace zarpo
