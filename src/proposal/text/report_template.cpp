/*
 * Parses a template in a single pass: block count and kind, the blocks, the variables and a graph
 * number. The reader has no way back, so items must be taken in file order even when they are then
 * ignored. Read failures are checked once at the end, while counts are checked before they are
 * used.
 */
#include "proposal/text/report_template.h"

#include <algorithm>

#include "common/items.h"
#include "proposal/data/fields.h"

namespace zarpo::proposal {
namespace {

constexpr int kMaxVariables = 100;

[[nodiscard]] bool ReadBlocks(ItemReader& in, int count, TextBlocks& blocks) {
  if (count < 0 || count > kTextBlocks) return false;
  std::array<int, kTextBlocks> line_counts{};
  // The counts of all blocks stand together ahead of the first caption. Blocks that the file does
  // not have stay empty.
  for (int block = 0; block < count; ++block) line_counts[block] = in.Integer();
  for (int block = 0; block < count; ++block) {
    if (line_counts[block] < 0) return false;
    in.Line();  // A caption, for whoever edits the file.
    for (int i = 0; i < line_counts[block] && in.ok(); ++i) blocks[block].push_back(in.Text());
  }
  return true;
}

[[nodiscard]] bool ReadVariables(ItemReader& in, std::vector<TemplateVariable>& variables) {
  in.Line();  // Another caption.
  const int count = in.Integer();
  if (count < 0 || count > kMaxVariables) return false;
  for (int i = 0; i < count; ++i) {
    const std::optional<TextBlock> block = NumberedBlock(in.Integer());
    const int line = in.Integer(), column = in.Integer();
    in.Skip(1);  // The name.
    const std::optional<FieldRef> field = ReadFieldRef(in);
    if (!field) return false;
    // Comes before the test of the block, so an entry without a place or a value may carry any
    // block number.
    if (column < 1 || field->kind == FieldKind::kEmpty || field->index == 0) continue;
    if (!block) return false;
    variables.push_back({*block, line, column, *field});
  }
  return true;
}

}  // namespace

std::optional<TextBlock> NumberedBlock(int number) {
  if (number < 1 || number > kTextBlocks) return std::nullopt;
  return static_cast<TextBlock>(number - 1);
}

std::optional<ReportTemplate> ScanTemplate(std::string_view text) {
  ItemReader in(text);
  ReportTemplate report;
  const int block_count = in.Integer();
  // Any other text keeps the default kind, kValuePages.
  if (Trim(in.Text()) == "2") report.kind = ReportKind::kTextOnly;
  if (!ReadBlocks(in, block_count, report.blocks) || !ReadVariables(in, report.variables)) {
    return std::nullopt;
  }
  report.graph_number = std::max(in.Integer(), 1);
  if (!in.ok()) return std::nullopt;
  return report;
}

}  // namespace zarpo::proposal
