// The heaviest graphs, and the start of a C++ program that does nothing. Drawing should take at
// most three times as long as that start.
#include "charts/draw/draw_graph.h"

#include <benchmark/benchmark.h>

#include "bench/empty_start.h"
#include "platform/machine.h"

namespace zarpo::charts {
namespace {

// Seven series of a hundred years, all of them high.
GraphSetup HeaviestSetup() {
  GraphSetup setup{.grid_style_h = GridStyle::kDotted, .grid_style_v = GridStyle::kDotted};
  for (int year = 1; year <= kLastYear; ++year) setup.rows.push_back({year});
  for (int n = 1; n <= kMaxSeries; ++n) {
    setup.series.push_back(
        {.column = n, .legend = {"Cash", "Value"}, .colour = n, .palette_index = n});
    for (int year = 1; year <= kLastYear; ++year) setup.values[n][year] = 1e5f + 200.0f * n * year;
  }
  return setup;
}

void DrawIn3D(benchmark::State& state, GraphType type, int screen_code) {
  if (!CreateMachine({})) return state.SkipWithError("no machine");
  const Settings settings;
  const GraphSetup setup = HeaviestSetup();
  const View view{.screen_code = screen_code, .graph_type = type, .three_d = true};
  for (auto _ : state) DrawGraph(settings, setup, view);
}

void StartEmptyProgram(benchmark::State& state) {
  for (auto _ : state) RunEmptyProgram();
}

BENCHMARK(StartEmptyProgram)->UseRealTime();
BENCHMARK_CAPTURE(DrawIn3D, TiledBars, GraphType::kBar, kScreenVgaMono);
BENCHMARK_CAPTURE(DrawIn3D, TiledAreas, GraphType::kArea, kScreenVgaMono);
BENCHMARK_CAPTURE(DrawIn3D, ColouredBars, GraphType::kBar, kScreenVga);

}  // namespace
}  // namespace zarpo::charts

BENCHMARK_MAIN();
