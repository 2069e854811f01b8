// Tables of pairs, such as names and what they stand for.
#pragma once

#include <optional>
#include <ranges>

namespace zarpo::host {

// The value paired with the first entry that equals `wanted`, or nothing.
template <std::ranges::input_range Pairs, typename Wanted>
auto Lookup(const Pairs& pairs, const Wanted& wanted)
    -> std::optional<typename std::ranges::range_value_t<Pairs>::second_type> {
  for (const auto& [known, value] : pairs) {
    if (known == wanted) return value;
  }
  return std::nullopt;
}

}  // namespace zarpo::host
