// A table of far pointers to areas of their own: the form of both blocks that the shell shares.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "platform/memory.h"

namespace zarpo {

// The first `kUnused` slots are null, and each of the others points to one of the Areas.
template <std::size_t kUnused, typename... Areas>
struct PointerTable {
  using Slots = std::array<FarPointer, kUnused + sizeof...(Areas)>;

  // Allocates the table and every area, all zero, and gives the address of the table.
  [[nodiscard]] static std::optional<FarPointer> Allocate() {
    const std::optional<FarPointer> table = AllocateZeroed<Slots>();
    const std::optional<FarPointer> areas[] = {AllocateZeroed<Areas>()...};
    if (!table) return std::nullopt;
    std::size_t slot = kUnused;
    for (const std::optional<FarPointer>& area : areas) {
      if (!area) return std::nullopt;
      (*ObjectAt<Slots>(*table))[slot++] = *area;
    }
    return table;
  }

  // Builds a record of references to the areas. Fails when any pointer leads nowhere.
  template <typename View>
  [[nodiscard]] static std::optional<View> Open(FarPointer address) {
    const Slots* slots = ObjectAt<Slots>(address);
    if (slots == nullptr) return std::nullopt;
    std::size_t slot = kUnused;
    if ((... || (ObjectAt<Areas>((*slots)[slot++]) == nullptr))) return std::nullopt;
    slot = kUnused;
    return View{*ObjectAt<Areas>((*slots)[slot++])...};
  }

 private:
  template <typename T>
  static std::optional<FarPointer> AllocateZeroed() {
    const std::optional<FarPointer> block = AllocateMemory(sizeof(T));
    if (block) *ObjectAt<T>(*block) = T{};
    return block;
  }
};

}  // namespace zarpo
