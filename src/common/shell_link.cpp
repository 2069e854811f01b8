/*
 * Allocates and opens the link through a PointerTable without unused slots, whose Areas must keep
 * the order of ShellLink's members.
 */
#include "common/shell_link.h"

#include "common/far_address_args.h"
#include "common/pointer_table.h"

namespace zarpo {
namespace {

// Separate programs use these structs in place, so a change of size stops the build.
static_assert(sizeof(AttrTable) == 26 && sizeof(ColumnState) == 40);

using Table = PointerTable<0, ProductName, ScreenConfig, AttrTable, ColumnState>;

}  // namespace

std::optional<FarPointer> AllocateShellLink() { return Table::Allocate(); }

std::optional<ShellLink> OpenShellLink(FarPointer address) {
  return Table::Open<ShellLink>(address);
}

std::optional<ShellLink> OpenShellLink(const Arguments& arguments, std::size_t index) {
  return OpenShellLink(ParseFarAddress(arguments, index).value_or(FarPointer{}));
}

}  // namespace zarpo
