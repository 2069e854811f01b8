// The client's variables as text, the way that reports and their rules see them.
#pragma once

#include <optional>
#include <string>

#include "common/items.h"
#include "common/shared_block.h"

namespace zarpo::proposal {

// With cents, as in "-1,234.50". Half a cent goes to the even one.
std::string FormatMoney(double value, bool separators);

// Reads a kind and an index from a control file. Refuses an index outside the kind's array.
[[nodiscard]] std::optional<FieldRef> ReadFieldRef(ItemReader& in);

class FieldReader {
 public:
  FieldReader(SharedBlock block, bool separators) : block_(block), separators_(separators) {}

  // A character comes behind a NUL, and a text cell that ends in a NUL keeps its blanks. A kind
  // that names no variable repeats the text read last.
  const std::string& ReadFieldText(FieldRef field);

 private:
  SharedBlock block_;
  bool separators_;
  std::string text_;
};

}  // namespace zarpo::proposal
