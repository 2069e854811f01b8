// The numbered texts that describe a graph.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zarpo::charts {

class GraphDefinition {
 public:
  static constexpr int kItemCount = 110;

  // Takes the items from item 1 on, and keeps those behind them. Fails when there are too many.
  [[nodiscard]] bool Overlay(const std::vector<std::string>& items);

  void Set(int item, std::string text) { items_[item - 1] = std::move(text); }

  // An item that does not exist is empty, reads as 0, and has a NUL for its letter.
  std::string_view Text(int item) const;
  char Letter(int item) const;
  float Number(int item) const;
  int Integer(int item) const;

 private:
  std::array<std::string, kItemCount> items_;
};

}  // namespace zarpo::charts
