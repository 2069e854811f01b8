// The binary file for the companion analysis program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/shared_block.h"
#include "proposal/pages/table_view.h"

namespace zarpo::proposal {

// With a backslash behind. Nothing unless the drive is one letter.
[[nodiscard]] std::optional<std::string> AdvDirectory(std::string_view drive);

// With ".ADV" behind. Nothing unless the name is a plain one, without a path or a type.
[[nodiscard]] std::optional<std::string> AdvFileName(std::string_view name);

// Nothing when an amount does not fit its 32 bits.
[[nodiscard]] std::optional<std::string> AdvFile(std::string_view product, SharedBlock block,
                                                 const TableView& view, int default_column);

}  // namespace zarpo::proposal
