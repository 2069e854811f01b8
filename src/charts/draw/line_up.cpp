/*
 * Ranks the series by total, or as defined, then walks the ranks from the top down. Each place in
 * that walk takes its series from the ranking. Its look may come from another series, the one
 * defined at that place.
 */
#include "charts/draw/line_up.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>

namespace zarpo::charts {
namespace {

// A letter outside the list becomes a bar.
GraphType KindOf(char letter) {
  constexpr std::string_view kKinds = "BLHAO";
  return kKinds.find(letter) == kKinds.npos ? GraphType::kBar : GraphType{letter};
}

// A NaN, as from adding infinities of both signs, would break the ordering that the sort relies
// on, so it counts as 0.
float Total(const GraphSetup& setup, const Series& series) {
  float total = 0;
  for (const Row& row : setup.rows) total += ValueOf(setup, series, row);
  return std::isnan(total) ? 0 : total;
}

}  // namespace

std::vector<DrawnSeries> LineUp(const Settings& settings, const GraphSetup& setup, const View& view,
                                const DrawPass& pass) {
  const int count = static_cast<int>(setup.series.size());
  std::vector<int> by_rank(count);
  std::iota(by_rank.begin(), by_rank.end(), 0);
  if (settings.orders_series && view.graph_type != GraphType::kPie) {
    // Equal totals keep the order of definition.
    std::ranges::stable_sort(by_rank, {}, [&](int i) { return Total(setup, setup.series[i]); });
  }

  std::vector<DrawnSeries> line_up;
  for (int position = 0; position < count; ++position) {
    // With three series, position 0 takes rank 3, the last entry of by_rank.
    const int rank = count - position, index = by_rank[rank - 1];
    // Mixed kinds and automatic colours belong to the position, whichever series takes it.
    const char letter = view.graph_type == GraphType::kMixed ? setup.series[position].mixed_kind
                                                             : static_cast<char>(view.graph_type);
    const int slot = setup.auto_colours ? position : index;
    const int colour = pass.colour_layer > 0 ? pass.layer_colours[slot] : setup.series[slot].colour;
    line_up.push_back(
        {&setup.series[index], rank, KindOf(letter), colour, setup.series[slot].palette_index});
  }
  return line_up;
}

}  // namespace zarpo::charts
