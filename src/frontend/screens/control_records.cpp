/*
 * Turns the fixed-size records for function keys, follow-up questions and help into structs, and
 * tests the condition of a follow-up question.
 */
#include "frontend/screens/control_records.h"

namespace zarpo::frontend::screens {
namespace {

// The action number is kept even if KeyAction does not list it, so callers must expect others. The
// 30 prompt numbers from 29 on end at 89, the record size.
FKeyAction DecodeFKeyAction(ByteReader in) {
  FKeyAction key{.enabled = in.At(18).U8() != 0, .action = static_cast<KeyAction>(in.I16())};
  in.At(29);
  for (int& number : key.prompt_numbers) number = in.I16();
  return key;
}

}  // namespace

FKeyActions DecodeFKeyActions(std::string_view bytes) {
  FKeyActions keys;
  ByteReader in(bytes);
  for (FKeyAction& key : keys) {
    const std::string_view record = in.Bytes(FKeyAction::kSize);
    // Each record gets a reader of its own, so the offsets count from its start.
    if (in.ok()) key = DecodeFKeyAction(ByteReader(record));
  }
  return keys;
}

PopupRecord DecodePopupRecord(ByteReader in) {
  PopupRecord popup;
  for (int& number : popup.prompt_numbers) number = in.I16();
  for (PopupCondition& condition : popup.conditions) {
    condition = {static_cast<Operator>(in.I16()), std::string(in.Bytes(21))};
  }
  return popup;
}

bool PopupConditionHolds(const PopupCondition& condition, const SharedBlock& client,
                         FieldRef answer) {
  const bool is_number = answer.kind == FieldKind::kInteger || answer.kind == FieldKind::kAmount;
  // An operator number outside these three also counts as needing order, and so fails for an
  // answer that is not a number.
  const bool needs_order = condition.op != Operator::kEqual &&
                           condition.op != Operator::kNotEqual && condition.op != Operator::kAlways;
  return (is_number || !needs_order) && Holds(condition, client, answer);
}

HelpRecord DecodeHelpRecord(ByteReader in) {
  HelpRecord help;
  // Five lines of 79 bytes from 25 on end at 420, the record size.
  in.At(25);
  for (std::string& line : help.lines) line = in.Text(79);
  return help;
}

}  // namespace zarpo::frontend::screens
