/*
 * Allocates and opens the block of client data through a PointerTable. Open fills SharedBlock by
 * position, so the Areas in Table must keep the order of its members.
 */
#include "common/shared_block.h"

#include "common/far_address_args.h"
#include "common/pointer_table.h"

namespace zarpo {
namespace {

using Table = PointerTable<1, IntVars, RealVars, CharVars, TextVars, InputTables, ColumnHeadings,
                           ColumnMap, ColumnValues, CalcTables, ResultVars, CalcBytes, SpareBytes>;

}  // namespace

std::optional<FarPointer> AllocateSharedBlock() {
  const std::optional<FarPointer> address = Table::Allocate();
  // Opening the new block gives access to its texts and checks its pointers too.
  const std::optional<SharedBlock> block = address ? OpenSharedBlock(*address) : std::nullopt;
  if (!block) return std::nullopt;
  for (TextCell& cell : block->text_vars) cell.fill(' ');
  for (auto& line : block->column_headings) {
    for (HeadingCell& cell : line) cell.fill(' ');
  }
  return address;
}

std::optional<SharedBlock> OpenSharedBlock(FarPointer address) {
  return Table::Open<SharedBlock>(address);
}

std::optional<SharedBlock> OpenSharedBlock(const Arguments& arguments, std::size_t index) {
  // An argument that does not parse becomes a default FarPointer and goes through the same check.
  return OpenSharedBlock(ParseFarAddress(arguments, index).value_or(FarPointer{}));
}

}  // namespace zarpo
