/*
 * Writes numbers in a fixed order, so a value's position alone tells a reader what it means.
 */
#include "sample/formats/print_files.h"

#include "common/bytes.h"

namespace zarpo::sample {

std::string ColourFile(const ColourSource& colours) {
  ByteWriter out;
  for (const int word : {0, colours.screen_foreground, colours.screen_background, colours.emphasis,
                         colours.frame, 0, 0, colours.menu_foreground, colours.menu_background,
                         colours.highlight_foreground, colours.highlight_background}) {
    out.I16(word);
  }
  return out.bytes();
}

std::string FieldsFile(const std::vector<FieldSlotSource>& slots) {
  constexpr std::size_t kRecordSize = 21;
  std::string bytes;
  for (const auto& [row, column, width] : slots) {
    // A new writer for each slot makes PadTo count from that record's own start, so slot n, from
    // 0, begins at byte 21 * n.
    bytes += ByteWriter().I16(row).I16(column).U8('T').I16(width).PadTo(kRecordSize).bytes();
  }
  return bytes;
}

}  // namespace zarpo::sample
