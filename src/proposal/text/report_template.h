// A product's report template: seven blocks of fixed text, and the values to set into them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/shared_block.h"
#include "proposal/lines.h"

namespace zarpo::proposal {

// In the order of the file, which numbers them from 1.
enum TextBlock {
  kPageTop,
  kPageBottom,
  kCover,
  kIntroduction,
  kAfterValuePage,
  kAfterValues,
  kClosing,
  kTextBlocks,
};

using TextBlocks = std::array<Lines, kTextBlocks>;

// From a block's number in a file.
[[nodiscard]] std::optional<TextBlock> NumberedBlock(int number);

enum class ReportKind { kValuePages = 1, kTextOnly = 2 };

// The line within the block and the column count from 1.
struct TemplateVariable {
  TextBlock block;
  int line, column;
  FieldRef field;
};

struct ReportTemplate {
  ReportKind kind = ReportKind::kValuePages;
  TextBlocks blocks;
  std::vector<TemplateVariable> variables;  // Only those that have a place and a value.
  int graph_number = 1;
};

[[nodiscard]] std::optional<ReportTemplate> ScanTemplate(std::string_view text);

}  // namespace zarpo::proposal
