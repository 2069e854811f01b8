/*
 * Checks the numbers behind a graph: the top, foot and unit of its scale, the labels beside the
 * plot, the caption that names the unit on paper, and the order and colours in which the series
 * are drawn. Some tests call the computing functions directly, while the label test draws and
 * reads the text back.
 */
#include "charts/draw/scale.h"

#include "charts/draw/line_up.h"
#include "tests/charts/draw/graph_fixture.h"

namespace zarpo::charts {
namespace {

using testing::ElementsAre;
using GraphScale = GraphTest;

// The top can be rounded below the largest value: 11,000 gives 10,000, while 11,500 gives 20,000.
// With a largest value of 20,000 a given top of 50,000 is kept, but 60,000 is ignored. The -5 in
// each series must not pull the minimum below 0.
TEST_F(GraphScale, RoundsTheTopAndPicksTheUnit) {
  const struct {
    float largest, given, top;
    int divisor, narrow_divisor;
  } kCases[] = {
      {0, 0, 1000, 1, 1},          {87.05f, 0, 87, 1, 1},
      {9999.2f, 0, 10000, 1, 1},   {11000, 0, 10000, 1, 1},
      {11500, 0, 20000, 1, 1},     {20000, 50000, 50000, 1, 1},
      {20000, 60000, 20000, 1, 1}, {99000, 0, 1e5f, 1, 1000},
      {1e6f, 0, 1e6f, 1000, 1000}, {1.5e9f, 0, 1.5e9f, 1'000'000, 1'000'000},
  };
  for (const auto& [largest, given, top, divisor, narrow_divisor] : kCases) {
    SetSeries({{-5, largest}});
    setup_.scale_max_specified = given;
    const Scale scale = ComputeScale(setup_, kScreenVga);
    EXPECT_EQ(scale.max, top) << largest;
    EXPECT_EQ(scale.min, 0) << largest;
    EXPECT_EQ(scale.divisor, divisor) << largest;
    EXPECT_EQ(ComputeScale(setup_, kScreenFourColour).divisor, narrow_divisor) << largest;
  }
}

TEST_F(GraphScale, LabelsEndAtThePlotAndAtTheScreensEdge) {
  SetSeries({{1234}});
  Draw();
  EXPECT_EQ(PixelText({24, 32, 41, 50, 59}, 28), "1,234");
  EXPECT_EQ(PixelText({599, 607, 616, 625, 634}, 28), "1,234");
  EXPECT_EQ(PixelText({50, 59}, 443), " O");

  // From 3 down to -2.96, whose tenth carries.
  SetSeries({{3, -2.96f}});
  // SetSeries replaces the series, so the format has to be set after it.
  setup_.series[0].format = SeriesFormat::kPercent;
  setup_.scale_min_specified = -1;
  Draw();
  // This label stands a fifth of the way down: 3 less a fifth of 5.96 is 1.808. The foot is thus
  // the smallest value, -2.96, and not the given minimum of -1.
  EXPECT_EQ(PixelText({20, 29, 38, 47, 56}, 111), " 1.8%");
  EXPECT_EQ(PixelText({20, 29, 38, 47, 56}, 443), "-3.O%");
}

TEST_F(GraphScale, TheUnitIsNamedOnceOnPaper) {
  SetSeries({{2.5e6f}});
  // The 47 spaces and the 31 characters of the text make a line of 78.
  EXPECT_EQ(UnitCaption(setup_, view_, {.on_paper = true, .half = PrintHalf::kUpper}),
            std::string(47, ' ') + "(shown in thousands of dollars)");
  EXPECT_FALSE(UnitCaption(setup_, view_, {}));
  EXPECT_FALSE(UnitCaption(setup_, view_, {.on_paper = true, .half = PrintHalf::kLower}));
  EXPECT_FALSE(UnitCaption(setup_, view_, {.on_paper = true, .colour_layer = 2}));
  view_.graph_type = GraphType::kPie;
  EXPECT_FALSE(UnitCaption(setup_, view_, {.on_paper = true}));
}

TEST_F(GraphScale, TheLargestSeriesIsDrawnFirstAndOnlyChosenColoursFollowIt) {
  SetSeries({{5}, {3}, {9}, {1}, {9}, {2}, {4}});
  // Lines the series up anew on each call, so it sees the settings changed between the checks.
  const auto each = [&](auto field) {
    std::vector<int> list;
    for (const DrawnSeries& drawn : LineUp(settings_, setup_, view_, {}))
      list.push_back(field(drawn));
    return list;
  };
  const auto column = [](const DrawnSeries& drawn) { return drawn.series->column; };
  const auto colour = [](const DrawnSeries& drawn) { return drawn.colour; };
  // Columns 3 and 5 both hold 9, and of equals the higher column goes first.
  EXPECT_THAT(each(column), ElementsAre(5, 3, 1, 7, 2, 6, 4));
  EXPECT_THAT(each(colour), ElementsAre(1, 2, 3, 4, 5, 6, 7));
  setup_.auto_colours = false;
  EXPECT_THAT(each(colour), ElementsAre(5, 3, 1, 7, 2, 6, 4));
  settings_.orders_series = false;
  EXPECT_THAT(each(column), ElementsAre(7, 6, 5, 4, 3, 2, 1));
}

}  // namespace
}  // namespace zarpo::charts
