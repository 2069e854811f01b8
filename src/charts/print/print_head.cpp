/*
 * Turns pixels into the bytes a print head takes, and builds the commands that announce them.
 * ReadColumn gathers a strip of pixels into a number, and EncodeColumn spreads that number over
 * the head's dots.
 */
#include "charts/print/print_head.h"

#include "common/bytes.h"
#include "common/text.h"

namespace zarpo::charts {
namespace {

std::string Margin(int columns) { return '\t' + Blanks(IsWide(columns) ? 2 : 4); }

std::string CountedCommand(std::string_view command, int columns) {
  return ByteWriter().Bytes(command).I16(columns).bytes();
}

}  // namespace

std::uint32_t ReadColumn(const Bitmap& picture, int x, int top, int rows, int colour) {
  std::uint32_t column = 0;
  for (int y = top; y < top + rows; ++y) {
    const int pixel = picture.At(x, y);
    // The top row ends up in the highest bit, so ink in only the first of eight rows gives 128.
    // More than 32 rows would push the top ones out.
    column = column << 1 | (colour == kAnyColour ? pixel != 0 : pixel == colour);
  }
  return column;
}

std::string EncodeColumn(const PrintHead& head, int dots_per_row, std::uint32_t column) {
  std::string bytes(head.bytes, 0);
  if (column == 0) return bytes;
  const int dots = head.bytes * head.dots_per_byte;
  for (int dot = 0; dot < dots; ++dot) {
    // With 24 dots and three to a row, dots 0 to 2 all read bit 7 and dots 3 to 5 read bit 6.
    if ((column >> (dots - 1 - dot) / dots_per_row & 1) == 0) continue;
    const int from_top = dot % head.dots_per_byte;
    const int bit = head.top_is_low_bit ? from_top : head.dots_per_byte - 1 - from_top;
    bytes[dot / head.dots_per_byte] |= static_cast<char>(1 << bit);
  }
  // One pass with a single choice for each byte, so a substitute is never replaced again.
  for (char& byte : bytes) byte = byte == 13 ? head.for_13 : byte == 3 ? head.for_3 : byte;
  return bytes;
}

std::string NinePinHeader(int columns) { return Margin(columns) + NinePinCommand(columns); }

std::string TwentyFourPinHeader(int columns) {
  return Margin(columns) + CountedCommand("\033*!", columns);
}

std::string NinePinCommand(int columns) { return CountedCommand("\033L", columns); }

std::string SixBitCommand(int columns) { return Format("\033;%04d", columns); }

// The steps must fit in one byte. With 0 the line feed leaves the paper where it is.
std::string FeedBy(int steps) { return {'\033', '3', static_cast<char>(steps), '\r', '\n'}; }

}  // namespace zarpo::charts
