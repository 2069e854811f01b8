#include "charts/draw/scale.h"

#include <algorithm>
#include <cmath>

namespace zarpo::charts {
namespace {

// As a definition's minimum, it asks for the lowest value.
constexpr float kLowestValue = -1;

Scale Extremes(const GraphSetup& setup) {
  if (setup.series.empty() || setup.rows.empty()) return {};
  Scale scale{.max = ValueOf(setup, setup.series.front(), setup.rows.front())};
  for (const Series& series : setup.series) {
    for (const Row& row : setup.rows) {
      const float value = ValueOf(setup, series, row);
      if (!std::isfinite(value)) return {.finite = false};
      scale.max = std::max(scale.max, value);
      scale.min = std::min(scale.min, value);
    }
  }
  return scale;
}

// Up to a whole unit, unless it is at most a tenth of a unit over one.
float RoundTop(float top) {
  if (top == 0) return Scale().max;
  const double unit = top > 10000 ? 10000 : 1;
  return static_cast<float>(std::floor(top / unit + 0.9f) * unit);
}

int Divisor(float top, int screen_code) {
  if (top > 1e9f) return 1'000'000;
  return top >= (screen_code == kScreenFourColour ? 1e5f : 1e6f) ? 1000 : 1;
}

}  // namespace

Scale ComputeScale(const GraphSetup& setup, int screen_code) {
  Scale scale = Extremes(setup);
  scale.max = RoundTop(scale.max);
  // A given top is ignored when it would leave two thirds of the plot empty.
  if (setup.scale_max_specified > 0 && 3 * scale.max > setup.scale_max_specified) {
    scale.max = setup.scale_max_specified;
  }
  if (setup.scale_min_specified != kLowestValue) scale.min = setup.scale_min_specified;
  // The labels are worked out from five times these.
  if (!std::isfinite(5 * scale.range()) || !std::isfinite(5 * scale.max)) scale = {.finite = false};

  scale.divisor = Divisor(scale.max, screen_code);
  scale.percent = !setup.series.empty() && setup.series.front().format == SeriesFormat::kPercent;
  return scale;
}

}  // namespace zarpo::charts
