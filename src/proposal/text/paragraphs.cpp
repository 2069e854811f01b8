/*
 * Reads the slots from a text file and single paragraphs from a binary one, and sets values into
 * lines. A paragraph is found through an index at the front of its file, whose entry leads to
 * lines that each carry their length. Overwrite and FillSlot need a column of at least 1, and
 * ReadVariableSlots keeps no slot with a lower one.
 */
#include "proposal/text/paragraphs.h"

#include <cstdint>

#include "common/bytes.h"
#include "common/items.h"
#include "common/numbers.h"
#include "proposal/data/fields.h"

namespace zarpo::proposal {
namespace {

constexpr int kMaxSlots = 100;
constexpr std::size_t kIndexStart = 2, kIndexEntrySize = 8;

struct ParagraphIndex {
  int position;  // Of the first line; the file's first byte is 1.
  int line_count;
};

// The entry of paragraph 3 starts at offset 2 + 8 * 2 = 18. The braces fix the order of the reads:
// four bytes, two skipped, then two for the count.
ParagraphIndex ReadIndexEntry(ByteReader& in, int paragraph) {
  in.At(kIndexStart + kIndexEntrySize * static_cast<std::size_t>(paragraph - 1));
  return {RoundToInt(in.F32()), in.Skip(2).I16()};
}

}  // namespace

std::optional<VariableSlots> ReadVariableSlots(std::string_view text) {
  ItemReader in(text);
  const int count = in.Integer();
  if (count < 0 || count > kMaxSlots) return std::nullopt;
  VariableSlots result;
  for (int i = 0; i < count; ++i) {
    const int paragraph = in.Integer(), line = in.Integer(), column = in.Integer();
    in.Skip(1);  // The name.
    const std::optional<FieldRef> field = ReadFieldRef(in);
    if (!field || column > INT16_MAX) return std::nullopt;
    if (column >= 1) result.slots.push_back({paragraph, line, column, *field});
  }
  in.Skip(1);
  result.last_paragraph = in.Integer();
  if (!in.ok()) return std::nullopt;
  return result;
}

std::optional<Lines> ReadParagraph(std::string_view data, int paragraph) {
  if (paragraph < 1) return std::nullopt;
  ByteReader in(data);
  const auto [position, line_count] = ReadIndexEntry(in, paragraph);
  // A paragraph without lines is valid whatever its position says, and gives an empty result.
  if (line_count != 0) {
    if (line_count < 0 || position < 1) return std::nullopt;
    in.At(position - 1);
  }
  Lines lines;
  for (int i = 0; i < line_count && in.ok(); ++i) lines.emplace_back(in.Bytes(in.U16()));
  if (!in.ok()) return std::nullopt;
  return lines;
}

void Overwrite(std::string& line, int column, std::string_view value) {
  if (column > Length(line)) return;
  // Cuts the value to the room that is left: in a line of 10, column 8 leaves 3 characters.
  value = Left(value, Length(line) - column + 1);
  line.replace(column - 1, value.size(), value);
}

void FillSlot(std::string& line, int column, std::string_view value) {
  const int length = Length(line);
  if (length > column) return Overwrite(line, column, value);
  // For column 5, a line of 2 is padded to 4 and one of 5 is cut to 4, so the value starts in
  // column 5. A line of 4 is cut to 3, and the value starts in column 4.
  line = FitLeft(line, length >= column - 1 ? length - 1 : column - 1).append(value);
}

}  // namespace zarpo::proposal
