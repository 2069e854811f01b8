/*
 * Turns variables of the shared block into text according to their kind. ReadFieldRef takes a kind
 * and an index from a control file, and FieldReader uses them to choose the array and the format.
 * Amounts and results share FormatMoney, so they look alike.
 */
#include "proposal/data/fields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/decimal_year.h"
#include "common/number_picture.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/two_letter_code.h"

namespace zarpo::proposal {
namespace {

std::string DateText(DecimalYear value) {
  const Date date = date_from_decimal_year(value);
  // The absolute value keeps a minus sign out of the two digits; 2007 is shown as "07".
  return Format("%d/%d/%02d", date.month, date.day, std::abs(date.year) % 100);
}

}  // namespace

std::string FormatMoney(double value, bool separators) {
  if (!std::isfinite(value)) return Format("%G", value);
  double whole = 0;
  // Cents are rounded apart from the whole part and may reach 100, which carries over: 2.999
  // splits into 2 and 100 cents, and becomes "3.00".
  const int cents = RoundToInt(std::modf(std::abs(value), &whole) * 100);
  const std::string digits = Format("%.0f", cents == 100 ? whole + 1 : whole);
  return (value < 0 ? "-" : "") + (separators ? GroupThousands(digits) : digits) +
         Format(".%02d", cents % 100);
}

std::optional<FieldRef> ReadFieldRef(ItemReader& in) {
  const int kind = std::clamp(in.Integer(), 0, INT16_MAX), index = in.Integer();
  // The arrays are indexed later without another check, so this is where a bad index must stop.
  if (index < 0 || index > kLastVariable) return std::nullopt;
  return FieldRef{static_cast<FieldKind>(kind), index};
}

// The reference is to the reader's own text, so it changes with the next call and must not outlive
// the reader.
const std::string& FieldReader::ReadFieldText(FieldRef field) {
  const int i = field.index;
  // Every kind from kResult up names a result.
  switch (std::min(field.kind, FieldKind::kResult)) {
    case FieldKind::kInteger:
      return text_ = std::to_string(block_.int_vars[i]);
    case FieldKind::kAmount:
      return text_ = FormatMoney(block_.real_vars[i], separators_);
    case FieldKind::kCharacter:
      return text_ = {block_.char_vars[i][1], block_.char_vars[i][0]};
    case FieldKind::kText:
      return text_ = TrimRight({block_.text_vars[i].data(), block_.text_vars[i].size()});
    case FieldKind::kTwoLetters:
      return text_ = DecodeTwoLetters(block_.int_vars[i]);
    case FieldKind::kDate:
      return text_ = DateText(block_.real_vars[i]);
    case FieldKind::kResult:
      return text_ = FormatMoney(block_.result_vars[i], separators_);
    default:
      return text_;
  }
}

}  // namespace zarpo::proposal
