/*
 * Formats a number in two steps: Parse splits the picture into the text around the number, the
 * width and the flags, and Digits writes the value by those flags. FormatPicture then fits the
 * result into the width.
 */
#include "common/number_picture.h"

#include <algorithm>
#include <cmath>

#include "common/text.h"

namespace zarpo {
namespace {

struct Picture {
  std::string_view before, after;
  int width = 0, decimals = 0;
  bool dollar = false, separators = false, point = false;
};

Picture Parse(std::string_view text) {
  // A picture with neither # nor $$ is all `before` and has width 0.
  const std::size_t start = std::min({text.find('#'), text.find("$$"), text.size()});
  Picture picture{.before = text.substr(0, start)};
  std::string_view rest = text.substr(start);
  picture.dollar = rest.starts_with("$$");
  if (picture.dollar) rest.remove_prefix(2);

  const std::string_view whole = rest.substr(0, rest.find_first_not_of("#,"));
  picture.separators = whole.find(',') != whole.npos;
  rest.remove_prefix(whole.size());

  picture.point = rest.starts_with('.');
  if (picture.point) rest.remove_prefix(1);
  picture.after = picture.point ? TrimLeft(rest, "#") : rest;
  picture.decimals = Length(rest) - Length(picture.after);
  // Everything between the copied parts counts, so "####.#%" is 6 wide with one decimal.
  picture.width = Length(text) - Length(picture.before) - Length(picture.after);
  return picture;
}

std::string Digits(const Picture& picture, double value) {
  // Counts in units of the last decimal: 12.34 with one decimal gives 123.
  const double units = std::round(std::abs(value) * std::pow(10.0, picture.decimals));
  if (!std::isfinite(units)) return Format("%G", value);
  // Zeros keep one digit before the point: 0.05 with two decimals becomes 005, which splits into 0
  // and 05.
  const std::string digits = Format("%0*.0f", picture.decimals + 1, units);
  const std::string_view whole = Left(digits, Length(digits) - picture.decimals);

  // Without the test on units, -0.01 with one decimal would show as -0.0.
  std::string text = value < 0 && units > 0 ? "-" : "";
  if (picture.dollar) text += '$';
  text += picture.separators ? GroupThousands(whole) : std::string(whole);
  if (picture.point) text += '.';
  return text.append(Right(digits, picture.decimals));
}

}  // namespace

std::string FormatPicture(std::string_view picture, double value) {
  const Picture parsed = Parse(picture);
  const std::string number = Digits(parsed, value);
  const std::string field =
      Length(number) > parsed.width ? '%' + number : AlignRight(number, parsed.width);
  return std::string(parsed.before).append(field).append(parsed.after);
}

std::string GroupThousands(std::string_view digits) {
  std::string grouped(digits);
  // Going from the right leaves the positions still to come unmoved.
  for (int at = Length(digits) - 3; at > 0; at -= 3) grouped.insert(at, ",");
  return grouped;
}

}  // namespace zarpo
