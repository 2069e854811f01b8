// What the window programs hand to one another through the shell's memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "common/screen_config.h"
#include "platform/memory.h"
#include "platform/program.h"

namespace zarpo {

// The chosen product's program name, ended by a NUL.
using ProductName = std::array<char, 50>;

// The colours that the menu publishes.
struct AttrTable {
  std::array<std::uint16_t, kColourPairs> attributes;  // Of slots 1 to 12.
  MonitorType monitor_type;
};

struct ColumnState {
  CustomColumnsFlag custom_columns;
  std::int16_t default_set;  // The one built last; 0 for none.
  std::array<std::int16_t, 18> unused;
};

// A view of the shell's memory, cheap to copy. The members are in the order of their slots.
struct ShellLink {
  ProductName& product_name;
  ScreenConfig& screen_config;
  AttrTable& attr_table;
  ColumnState& column_state;
};

// Allocates a link whose areas are all zero.
[[nodiscard]] std::optional<FarPointer> AllocateShellLink();

// Both fail when the address is not that of a link. The second reads FarAddressArgs.
[[nodiscard]] std::optional<ShellLink> OpenShellLink(FarPointer address);
[[nodiscard]] std::optional<ShellLink> OpenShellLink(const Arguments& arguments, std::size_t index);

}  // namespace zarpo
