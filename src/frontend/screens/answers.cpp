/*
 * Converts client variables to the values a form field edits, and typed values back to what the
 * variable would hold. The kind of the prompt decides the conversion in both directions, so a
 * change to one kind has to be made in PictureOf, FieldValueOf and AnswerOf alike. IsStored then
 * compares a converted answer with the variable as it stands.
 */
#include "frontend/screens/answers.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/decimal_year.h"
#include "common/text.h"
#include "common/two_letter_code.h"

namespace zarpo::frontend::screens {
namespace {

// Its length also sets how much of a text cell is edited.
constexpr std::string_view kTextPicture = "XXXXXXXXXXXXXXXXX";

// The part of a text cell that its field shows.
std::string EditedText(const Value& cell) {
  // The slice starts at index 1, so the cell's first character is never shown.
  return FitLeft(Slice(std::get<std::string>(cell), 1, Length(kTextPicture)), Length(kTextPicture));
}

std::optional<Value> NumberAnswer(const PromptRecord& prompt, double number) {
  // Both limits are themselves allowed.
  if (number < prompt.min_value || number > prompt.max_value) return std::nullopt;
  // The fraction is dropped towards zero, 12.7 becoming 12. The limits of the prompt must lie
  // within 16 bits for this conversion to be defined.
  if (prompt.kind() == FieldKind::kInteger) return static_cast<std::int16_t>(number);
  if (prompt.has_cents) return number;
  using Whole = std::numeric_limits<std::int32_t>;
  // An amount without cents must also fit 32 bits: 2,147,483,647 passes here and 2,147,483,648 is
  // refused, whatever the prompt's own limits.
  if (number >= Whole::min() && number <= Whole::max()) return number;
  return std::nullopt;
}

std::optional<Value> TextAnswer(const PromptRecord& prompt, const std::string& text) {
  switch (prompt.kind()) {
    case FieldKind::kCharacter:
      // An empty text gives a null character here, which is looked up like any other.
      if (!ChoiceIndex(prompt, text[0])) return std::nullopt;
      return static_cast<signed char>(text[0]);
    case FieldKind::kTwoLetters:
      return EncodeTwoLetters(text);
    case FieldKind::kDate:
      return decimal_year_from_text(text);
    default:
      return text;
  }
}

}  // namespace

std::string_view PictureOf(const PromptRecord& prompt) {
  switch (prompt.kind()) {
    case FieldKind::kInteger:
      return "###";
    case FieldKind::kAmount:
      // The leading blank makes both pictures sixteen characters wide.
      return prompt.has_cents ? "#,###,###,###.##" : " ###,###,###,###";
    case FieldKind::kCharacter:
      return "!";
    case FieldKind::kTwoLetters:
      return "!!";
    case FieldKind::kDate:
      return "99/99/9999";
    default:
      return kTextPicture;
  }
}

// The type held by the variable must agree with the kind of the prompt, as std::get throws
// otherwise.
FieldValue FieldValueOf(const PromptRecord& prompt, const SharedBlock& client) {
  const Value value = ReadVariable(client, prompt.variable);
  switch (prompt.kind()) {
    case FieldKind::kInteger:
      return static_cast<double>(std::get<std::int16_t>(value));
    // Without cents, 1234.56 is shown as 1234.
    case FieldKind::kAmount:
      // Adding zero turns a minus zero into a plain one.
      return prompt.has_cents ? std::get<double>(value) : std::trunc(std::get<double>(value)) + 0.0;
    case FieldKind::kCharacter:
      return std::string(1, std::get<signed char>(value));
    case FieldKind::kTwoLetters:
      return DecodeTwoLetters(std::get<std::int16_t>(value));
    case FieldKind::kDate:
      return decimal_year_to_text(std::get<double>(value));
    default:
      return EditedText(value);
  }
}

std::optional<Value> AnswerOf(const PromptRecord& prompt, const FieldValue& typed) {
  if (const double* number = std::get_if<double>(&typed)) return NumberAnswer(prompt, *number);
  return TextAnswer(prompt, std::get<std::string>(typed));
}

// Values of different types never compare equal, so AnswerOf must give the same type that
// ReadVariable does. Text is compared by its edited part, the rest of the cell being out of the
// user's reach.
bool IsStored(const PromptRecord& prompt, const Value& answer, const SharedBlock& client) {
  const Value stored = ReadVariable(client, prompt.variable);
  return answer == (prompt.kind() == FieldKind::kText ? EditedText(stored) : stored);
}

}  // namespace zarpo::frontend::screens
