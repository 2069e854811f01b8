/*
 * Maps each kind of field to one of the client's arrays and to one type of Value. A variable is
 * read by viewing its raw bytes and decoding them with the same function as a control file's
 * constant, so both sides of a comparison have the same type. Kinds without a variable give the
 * empty alternative throughout.
 */
#include "frontend/screens/variables.h"

#include "common/bytes.h"
#include "common/text.h"

namespace zarpo::frontend::screens {
namespace {

constexpr int kStoredTextWidth = 19;

// The view points into the object itself, so it must not outlive it.
template <typename T>
std::string_view BytesOf(const T& object) {
  return {reinterpret_cast<const char*>(&object), sizeof object};
}

std::string_view StorageOf(const SharedBlock& client, FieldRef variable) {
  switch (variable.kind) {
    case FieldKind::kInteger:
    case FieldKind::kTwoLetters:
      return BytesOf(client.int_vars[variable.index]);
    case FieldKind::kAmount:
    case FieldKind::kDate:
      return BytesOf(client.real_vars[variable.index]);
    case FieldKind::kCharacter:
      return BytesOf(client.char_vars[variable.index]);
    case FieldKind::kText:
      return BytesOf(client.text_vars[variable.index]);
    default:
      return {};
  }
}

void StoreText(TextCell& cell, std::string_view text) {
  // Writing starts at index 1, so the cell's first character is left as it is.
  FitLeft(text, kStoredTextWidth).copy(&cell[1], kStoredTextWidth);
  cell.back() = '\0';
}

}  // namespace

// Decoding no bytes still yields the type that belongs to the kind, and a variant with another
// alternative than the empty one differs from Value{} even if it holds zero.
bool HasVariable(FieldKind kind) { return DecodeValue(kind, {}) != Value{}; }

Value DecodeValue(FieldKind kind, std::string_view bytes) {
  ByteReader in(bytes);
  switch (kind) {
    case FieldKind::kInteger:
    case FieldKind::kTwoLetters:
      return in.I16();
    case FieldKind::kAmount:
    case FieldKind::kDate:
      return in.F64();
    case FieldKind::kCharacter:
      return static_cast<signed char>(in.Char());
    case FieldKind::kText:
      return in.Text(bytes.size());
    default:
      return {};
  }
}

Value ReadVariable(const SharedBlock& client, FieldRef variable) {
  return DecodeValue(variable.kind, StorageOf(client, variable));
}

void StoreVariable(const SharedBlock& client, int index, const Value& value) {
  // At most one of these matches, and an empty value stores nothing. The index is not checked.
  if (const auto* word = std::get_if<std::int16_t>(&value)) client.int_vars[index] = *word;
  if (const auto* real = std::get_if<double>(&value)) client.real_vars[index] = *real;
  if (const auto* letter = std::get_if<signed char>(&value)) client.char_vars[index][0] = *letter;
  if (const auto* text = std::get_if<std::string>(&value))
    StoreText(client.text_vars[index], *text);
}

bool Holds(const Comparison& comparison, const SharedBlock& client, FieldRef variable) {
  if (comparison.op == Operator::kAlways) return true;
  if (!HasVariable(variable.kind)) return false;
  // The ordering is partial because of the doubles: a NaN is unordered, so only kNotEqual holds
  // for it. For a variable of 5 and a constant of 7 the order is less, so kLess, kNotEqual and
  // kAtMost hold.
  const std::partial_ordering order =
      ReadVariable(client, variable) <=> DecodeValue(variable.kind, comparison.constant);
  switch (comparison.op) {
    case Operator::kEqual:
      return order == 0;
    case Operator::kLess:
      return order < 0;
    case Operator::kGreater:
      return order > 0;
    case Operator::kNotEqual:
      return order != 0;
    case Operator::kAtMost:
      return order <= 0;
    case Operator::kAtLeast:
      return order >= 0;
    default:
      return false;
  }
}

}  // namespace zarpo::frontend::screens
