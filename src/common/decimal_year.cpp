/*
 * Converts dates to and from years since 1860 and the digits MMDDYYYY. The fraction is the number
 * of days gone by over the length of that year, so leap years have a finer step. Decoding rounds
 * to whole days, which absorbs the floating-point error.
 */
#include "common/decimal_year.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/text.h"

namespace zarpo {
namespace {

constexpr int kLastYear = 3000, kMonths = 12, kLongestMonth = 31;

int DaysInYear(int year) { return IsLeapYear(year) ? 366 : 365; }

int DaysInMonth(int year, int month) {
  constexpr int kDays[kMonths] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DigitsAt(std::string_view text, int offset, int count) {
  // from_chars does not skip blanks, so " 7" needs the trim. Text without digits leaves 0, which
  // the range check in decimal_year_from_text refuses.
  const std::string_view digits = TrimLeft(Slice(text, offset, count));
  int number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

}  // namespace

int DayOfYear(Date date) {
  int day = date.day;
  // The limit keeps a month above 12 from reading past the table.
  for (int month = 1; month < std::min(date.month, kMonths); ++month) {
    day += DaysInMonth(date.year, month);
  }
  return day;
}

DecimalYear decimal_year_from_date(Date date) {
  // Stored rules compare dates exactly, so the order of these operations must not change.
  return static_cast<double>(DayOfYear(date) - 1) / DaysInYear(date.year) + date.year - kBaseYear;
}

Date date_from_decimal_year(DecimalYear value) {
  constexpr double kFarthest = 30000;
  // clamp would let a NaN through, and converting that to int is undefined. The limits keep the
  // year well within an int.
  value = std::isnan(value) ? 0 : std::clamp(value, -kFarthest, kFarthest);
  const double whole = std::trunc(value);
  Date date{.year = static_cast<int>(whole) + kBaseYear, .month = 1};
  // For 1 March 1861 the value is 1 + 59 / 365. This gives day 60, and the loop takes off 31 and
  // 28 to reach day 1 of month 3.
  date.day = static_cast<int>(std::lround(DaysInYear(date.year) * (value - whole))) + 1;
  while (date.month < kMonths && date.day > DaysInMonth(date.year, date.month)) {
    date.day -= DaysInMonth(date.year, date.month++);
  }
  return date;
}

std::optional<DecimalYear> decimal_year_from_text(std::string_view text) {
  const Date date{
      .year = DigitsAt(text, 4, 4), .month = DigitsAt(text, 0, 2), .day = DigitsAt(text, 2, 2)};
  // The day is not checked against its month: 02302001 passes, counts as day 61 and reads back as
  // 03022001.
  if (date.month < 1 || date.month > kMonths || date.day < 1 || date.day > kLongestMonth ||
      date.year < kBaseYear || date.year > kLastYear) {
    return std::nullopt;
  }
  return decimal_year_from_date(date);
}

std::string decimal_year_to_text(DecimalYear value) {
  const Date date = date_from_decimal_year(value);
  return Format("%02d%02d%d", date.month, date.day, date.year);
}

std::string PrintedDate(Date date) {
  return Format("%02d-%02d-%04d", date.month, date.day, date.year);
}

}  // namespace zarpo
