// The report columns: the product's catalogue, its default sets, and the client's own choice.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/shared_block.h"
#include "frontend/screens/prompts.h"
#include "frontend/screens/variables.h"

namespace zarpo::frontend::screens {

constexpr std::string_view kColumnFile = "COLUMN.CTL", kDefaultColumnFile = "DEFCOLMN.CTL";

constexpr int kHeadingWidth = 9, kColumnNameWidth = 15;

// The agent can change this many positions. The rest come from the default set alone.
constexpr int kEditedColumns = 14;

// The record of the catalogue that stands for an empty position.
constexpr int kNotUsed = 0;

struct ColumnCondition {
  int prompt_number = 0;
  Comparison comparison;
};

struct ColumnRecord {
  static constexpr std::size_t kSize = 112;
  std::array<std::string, kHeadingLines> heading;  // Exactly kHeadingWidth bytes each.
  std::int16_t selector = 0;                       // Tells the calculation which values are meant.
  std::string name;
  std::optional<ColumnCondition> availability;  // Nothing when it is always available.
};

using ColumnCatalogue = std::vector<ColumnRecord>;

// The catalogue numbers of report columns 1 to 19.
using CurrentColumns = std::array<int, kLastReportColumn>;

struct DefaultColumnSet {
  static constexpr std::size_t kSize = 88;
  int number = 0;  // From 1, in file order.
  ColumnCondition condition;
  CurrentColumns columns{};
};

ColumnCatalogue DecodeColumnCatalogue(std::string_view bytes);
std::vector<DefaultColumnSet> DecodeDefaultColumnSets(std::string_view bytes);

// The first set whose condition the client's answers meet.
std::optional<DefaultColumnSet> FindDefaultSet(const std::vector<DefaultColumnSet>& sets,
                                               const PromptFile& prompts,
                                               const SharedBlock& client);

// The catalogue numbers of the columns that this client may have.
std::vector<int> build_available_columns(const ColumnCatalogue& catalogue,
                                         const PromptFile& prompts, const SharedBlock& client);

// Hands the headings and selectors to the calculation. Every number must be in the catalogue.
void load_columns(const CurrentColumns& columns, const ColumnCatalogue& catalogue,
                  const SharedBlock& client);

// Open or close a gap at a position, from 0. Only the edited positions move.
void InsertPosition(CurrentColumns& columns, int position);
void DeletePosition(CurrentColumns& columns, int position);

}  // namespace zarpo::frontend::screens
