/*
 * Decodes a product's constants file and copies each value into the operand element it names, in
 * file order, so that of two constants for one element the later stays.
 */
#include "calc/constants.h"

#include "calc/definitions.h"
#include "calc/messages.h"
#include "platform/files.h"

namespace zarpo::calc {

Outcome LoadConstants(const std::string& directory, const CcdTable& tables) {
  const FileContents file = ReadFile(directory + kConstantsFile);
  if (!file) return file.opened() ? Outcome::kConstantsFailed : Outcome::kNoDefinitionFile;

  const auto constants = DecodeRecords(file.bytes, ConstantRecord::kSize, DecodeConstant);
  for (std::size_t number = 0; number < constants.size(); ++number) {
    const auto& [target, value, type] = constants[number];
    const bool is_word = type == ConstantType::kCharacter || type == ConstantType::kInteger;
    // The type is checked before the lookup because it decides the element's size, 2 or 8 bytes.
    // Constants stored before a bad one remain.
    if (!is_word && type != ConstantType::kAmount) return Outcome::kBadConstant;
    std::byte* element = is_word ? FindWord(tables, target) : FindAmount(tables, target);
    if (element == nullptr) {
      ReportFault(directory, {Problem::kNoSuchElement, kConstantsFile, number});
      return Outcome::kBadConstant;
    }
    // Copied as raw bytes, since elements need not be aligned; a word takes only the first two of
    // the eight.
    std::memcpy(element, value.data(), is_word ? sizeof(std::uint16_t) : sizeof(double));
  }
  return Outcome::kOk;
}

}  // namespace zarpo::calc
