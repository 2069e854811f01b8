/*
 * Decodes the fixed-size records of a product's files, field by field. Braced lists are evaluated
 * from left to right, so the order of the reads is the order in the file; parentheses would not
 * guarantee that.
 */
#include "calc/definitions.h"

namespace zarpo::calc {
namespace {

MstepOp DecodeOp(ByteReader& in) {
  MstepOp op{.code = Operator{in.U8()}};
  // All three table numbers precede the three indexes, making 10 bytes with the code.
  for (Operand* operand : {&op.a, &op.b, &op.r}) operand->table = in.U8();
  for (Operand* operand : {&op.a, &op.b, &op.r}) operand->index = in.U16();
  return op;
}

}  // namespace

MlibIndexEntry DecodeIndexEntry(ByteReader in) { return {in.U16(), in.U16(), in.U16()}; }

FormRule DecodeFormRule(ByteReader in) { return {in.U16(), DecodeOp(in)}; }

Mstep DecodeMstep(ByteReader in) { return {DecodeOp(in), {in.U16(), in.U16()}}; }

ConstantRecord DecodeConstant(ByteReader in) {
  return {{in.U16(), in.U16()},
          std::string(in.Bytes(ConstantRecord::kValueSize)),
          ConstantType{in.Char()}};
}

}  // namespace zarpo::calc
