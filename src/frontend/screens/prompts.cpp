/*
 * Decodes the fixed-size records of the prompt file and sets variables to the defaults in them.
 * PromptFile keeps the raw bytes and decodes a record each time it is indexed, after HasStrayIndex
 * has checked its variable. The decoders jump to fixed offsets with At and otherwise read on from
 * where they stand, so the order of the reads matters.
 */
#include "frontend/screens/prompts.h"

#include <algorithm>

#include "common/bytes.h"
#include "common/text.h"

namespace zarpo::frontend::screens {
namespace {

FieldRef DecodeVariable(ByteReader in) {
  // Braces evaluate from left to right, so the kind is read at 64 and the index right after it.
  return {static_cast<FieldKind>(in.At(64).I16()), in.I16()};
}

Value DecodeDefault(FieldKind kind, ByteReader in) {
  if (kind == FieldKind::kCharacter) return DecodeValue(kind, in.At(294).Bytes(1));
  if (kind == FieldKind::kText) return DecodeValue(kind, in.At(295).Bytes(20));
  return DecodeValue(kind, in.At(84).Bytes(8));
}

PromptRecord DecodePromptRecord(ByteReader in) {
  PromptRecord prompt{.text = in.Text(41), .value_offset = in.I16()};
  prompt.variable = DecodeVariable(in);
  prompt.default_value = DecodeDefault(prompt.kind(), in);
  const bool amount = prompt.kind() == FieldKind::kAmount;
  // The limits are doubles for an amount and 16-bit numbers otherwise, at the same offsets.
  // table_editor_row below shares the bytes at 68 with min_value.
  prompt.min_value = amount ? in.At(68).F64() : in.At(68).I16();
  prompt.max_value = amount ? in.At(76).F64() : in.At(76).I16();
  prompt.table_editor_row = in.At(68).I16();
  prompt.has_cents = in.At(92).I16() != 0;
  prompt.choice_chars = in.Bytes(kChoices);
  for (std::string& text : prompt.choice_texts) text = in.Text(18);
  prompt.popup_number = in.At(313).I16();
  prompt.help_number = in.I16();
  return prompt;
}

// Installed products end a default text with a blank, which the NUL takes the place of. The rest is
// blanked because the proposal prints the whole cell, and it may hold the last client's name.
void SetDefaultText(TextCell& cell, std::string_view text) {
  // "None " becomes "None" and a NUL, from cell[1] on; cell[0] is left alone.
  const std::string kept = std::string(Left(text, Length(text) - 1)) + '\0';
  std::fill(std::ranges::copy(kept, cell.begin() + 1).out, cell.end(), ' ');
}

}  // namespace

bool PromptFile::HasStrayIndex(int number) const {
  const FieldRef variable = DecodeVariable(ByteReader(Record(number)));
  // A kind without a variable passes, whatever its index holds.
  return HasVariable(variable.kind) && (variable.index < 0 || variable.index > kLastVariable);
}

PromptRecord PromptFile::operator[](int number) const {
  return HasStrayIndex(number) ? PromptRecord{} : DecodePromptRecord(ByteReader(Record(number)));
}

std::string_view PromptFile::Record(int number) const {
  if (number < 0 || number >= count()) return {};
  // Number 2 starts at byte 676. The view points into bytes_, so it must not outlive the
  // PromptFile.
  return std::string_view(bytes_).substr(number * PromptRecord::kSize, PromptRecord::kSize);
}

std::optional<int> ChoiceIndex(const PromptRecord& prompt, char character) {
  const std::size_t index = prompt.choice_chars.find(character);
  if (index == std::string::npos) return std::nullopt;
  return static_cast<int>(index);
}

void set_default(const PromptRecord& prompt, const SharedBlock& client) {
  // A text does not go through StoreVariable, because the rest of its cell has to be blanked too.
  if (const auto* text = std::get_if<std::string>(&prompt.default_value)) {
    SetDefaultText(client.text_vars[prompt.variable.index], *text);
  } else {
    StoreVariable(client, prompt.variable.index, prompt.default_value);
  }
}

}  // namespace zarpo::frontend::screens
