/*
 * Lays out the records of the calculation's files through a ByteWriter, whose calls must keep the
 * order and the widths of the fields in the file. The overloads for an operation, an operand and a
 * condition are parts that the larger records put inside themselves. An operand is laid out one
 * way alone and another way within an operation, so the two cannot be exchanged.
 */
#include "sample/formats/calc_records.h"

#include "common/bytes.h"

namespace zarpo::sample {
namespace {

std::string Encode(const calc::MstepOp& op) {
  // The tables of the three operands come first, a byte each, and then their indexes, so an
  // operation takes 1 + 3 + 6 = 10 bytes.
  ByteWriter out;
  out.U8(static_cast<int>(op.code)).U8(op.a.table).U8(op.b.table).U8(op.r.table);
  return out.I16(op.a.index).I16(op.b.index).I16(op.r.index).bytes();
}

std::string Encode(calc::Operand operand) {
  return ByteWriter().I16(operand.table).I16(operand.index).bytes();
}

std::string Encode(const calc::RateCondition& condition) {
  ByteWriter out;
  out.Bytes(Encode(condition.variable)).I16(static_cast<int>(condition.comparison));
  // Word, amount and character are all written, whichever of them the condition compares with, so
  // each keeps its fixed place.
  out.I16(condition.word).F64(condition.amount).U8(condition.character);
  return out.PadTo(calc::RateCondition::kSize).bytes();
}

}  // namespace

std::string Encode(const calc::Mstep& step) {
  return ByteWriter().Bytes(Encode(step.op)).I16(step.link.next).I16(step.link.alternative).bytes();
}

std::string Encode(const calc::FormRule& rule) {
  return ByteWriter().I16(rule.group).Bytes(Encode(rule.op)).bytes();
}

std::string Encode(const calc::MlibIndexEntry& entry) {
  return ByteWriter().I16(entry.first_step).I16(entry.step_count).I16(entry.first_rule).bytes();
}

std::string Encode(const calc::ConstantRecord& constant) {
  ByteWriter out;
  // The zeros fill up a short value, so that the type after it stays at its place.
  out.Bytes(Encode(constant.target)).Text(constant.value, calc::ConstantRecord::kValueSize, '\0');
  return out.U8(static_cast<char>(constant.type)).bytes();
}

std::string Encode(const calc::RateFileRule& rule) {
  ByteWriter out;
  out.Text(rule.file, calc::RateFileRule::kNameSize, ' ').I16(0);
  for (const calc::RateCondition& condition : rule.conditions) out.Bytes(Encode(condition));
  out.U8(static_cast<char>(rule.layout)).U8(0).I16(rule.digits);
  out.I16(rule.lowest_key).I16(rule.highest_key).I16(rule.records_per_key).I16(rule.field_count);
  out.Bytes(Encode(rule.sex_code)).Bytes(Encode(rule.key));
  for (const calc::RateFieldDesc& field : rule.fields) {
    out.U8(static_cast<char>(field.use)).U8(0);
    out.I16(field.target).I16(field.width).I16(field.decimals);
  }
  return out.bytes();
}

}  // namespace zarpo::sample
