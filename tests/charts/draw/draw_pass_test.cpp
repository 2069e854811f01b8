/*
 * Draws whole graphs in different passes, such as half a page, one colour layer or two graphs to a
 * page, and measures the pixels left on the screen. Each test fills the fixture's series, setup,
 * settings and view, draws, and reads the screen back. SetSeries builds the list of series afresh,
 * so changes to an entry of that list have to follow it.
 */
#include <cmath>
#include <limits>
#include <random>

#include "charts/data/printer_code.h"
#include "tests/charts/draw/graph_fixture.h"

namespace zarpo::charts {
namespace {

using GraphPass = GraphTest;

// The random test picks from this list with below(7), so that number and the length of the list
// have to change together.
constexpr GraphType kTypes[] = {GraphType::kBar,  GraphType::kLine,        GraphType::kHistogram,
                                GraphType::kArea, GraphType::kOverlapping, GraphType::kMixed,
                                GraphType::kPie};

TEST_F(GraphPass, ABarRunsOnFromTheUpperHalfIntoTheLower) {
  // On 400 rows the plot reaches from 24 to 344, and the bar from 104 down.
  SetSeries({{750}});
  setup_.scale_max_specified = 1000;
  view_.screen_code = kScreenCga;
  view_.legend_pos = LegendPos::kBottom;
  setup_.series[0].palette_index = 2;
  constexpr Area kInside{258, 26, 381, 199};

  Draw({.on_paper = true, .half = PrintHalf::kUpper});
  EXPECT_EQ(Bounds(1, kInside), (Area{258, 103, 381, 199}));
  // Half of the pixels are set inside the outline: 124 columns by the 96 rows from 104 to 199.
  EXPECT_EQ(Count(1, {258, 104, 381, 199}), 124 * 96 / 2);
  EXPECT_NE(GlyphAt({40, 192}, 8), 'S');

  Draw({.on_paper = true, .half = PrintHalf::kLower});
  // This half begins at row 200 of the page, so the foot at 344 is row 144 here and the bar's
  // solid last row is 143.
  EXPECT_EQ(Count(1, {258, 0, 381, 142}), 124 * 143 / 2);
  EXPECT_EQ(Count(1, {258, 143, 381, 143}), 124);
  EXPECT_EQ(GlyphAt({40, 192}, 8), 'S');
}

TEST_F(GraphPass, ALayerHoldsOneSeriesOrElseTheFrame) {
  SetSeries({{750, 1000}, {250, 500}});
  settings_.print_mode = PrintMode::kColour;
  settings_.devices.printer_code = kPrinter24PinColour;
  settings_.background_colour = settings_.floor_colour = 8;
  view_.painted_background = true;
  view_.legend_pos = LegendPos::kLeft;
  // The flat graph comes last because the bounds checked after the loop are those of its bars.
  for (const bool three_d : {true, false}) {
    view_.three_d = three_d;
    // With two series, layer 3 is the frame's. It carries the legend's texts, but no series colour
    // and no painted background.
    Draw({.on_paper = true, .colour_layer = 3});
    EXPECT_EQ(Count(1) + Count(2) + Count(8), 0);
    EXPECT_EQ(CellText({1, 4}, 2), "S1");

    Draw({.on_paper = true, .colour_layer = 2, .layer_colours = {0, 1}});
    EXPECT_EQ(Count(0) + Count(1), kMaxPixelWidth * kMaxPixelHeight);
    EXPECT_EQ(Bounds(1, {.right = 60}), (Area{11, 49, 25, 67}));  // Its key.
  }
  EXPECT_EQ(Bounds(1, {.left = 60}), (Area{179, 233, 404, 439}));
}

TEST_F(GraphPass, TwoToAPageStaysInsideThePrintedRows) {
  SetSeries(std::vector(7, std::vector<float>{1, 2, 3}));
  setup_.page_style = PageStyle::kTwoToAPage;
  for (const auto& [printer, height] : {std::pair{kPrinter9Pin, 160}, {kPrinterLaser, 200}}) {
    for (const LegendPos pos : {LegendPos::kLeft, LegendPos::kTop, LegendPos::kBottom}) {
      settings_.devices.printer_code = printer;
      view_.legend_pos = pos;
      Draw({.on_paper = true});
      // The lowest white pixel must be in the last five rows, 155 to 159 or 195 to 199, so a graph
      // drawn too small fails as well as one that overruns.
      EXPECT_THAT(Bounds(15).bottom, testing::AllOf(testing::Lt(height), testing::Gt(height - 6)));
    }
  }
}

TEST_F(GraphPass, WithoutAScaleOnlyTheFrameIsDrawn) {
  const std::vector<float> kCases[] = {{}, {5, NAN}, {INFINITY, 5}, {0.05f, 0.01f}, {-5, -7}};
  for (const std::vector<float>& values : kCases) {
    for (const bool three_d : {false, true}) {
      SetSeries({values});
      view_.three_d = three_d;
      Draw();
      EXPECT_GT(Count(kFrame), 1000);
      EXPECT_EQ(Count(1), 0);
    }
  }
}

// The sanitizers are the judge of most of this.
TEST_F(GraphPass, WildDefinitionsAreSurvived) {
  constexpr float kMax = std::numeric_limits<float>::max();
  constexpr float kWild[] = {0,     -1,    1e-40f, 0.2f,     3,     1e5f,
                             -1e9f, 1e20f, -1e30f, kMax / 6, -kMax, kMax};
  std::mt19937 random(4);
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  for (int round = 0; round < 1500; ++round) {
    // Values come from the first entries of kWild up to this number, so a round with 1 holds
    // nothing but zeros.
    const int wildness = 1 + below(std::size(kWild));
    // The columns of a round are equally long: 100 values about one time in eight, otherwise 0 to
    // 6.
    std::vector columns(1 + below(7), std::vector<float>(below(8) == 0 ? 100 : below(7)));
    for (auto& column : columns)
      std::ranges::generate(column, [&] { return kWild[below(wildness)]; });
    SetSeries(columns);
    setup_.scale_min_specified = kWild[below(wildness)];
    setup_.scale_max_specified = kWild[below(wildness)];
    setup_.series[0].slice_offset = setup_.slice_offset_max = below(2) * 1'000'000'000;
    setup_.page_style = PageStyle{below(3)};
    settings_.devices.printer_code = below(12);
    view_ = {.screen_code = 1 + below(9),
             .graph_type = kTypes[below(7)],
             .three_d = below(2) == 0,
             .tilt = 0.1f + below(6) * 0.05f,
             .rotation = 0.15f + below(8) * 0.1f,
             .legend_pos = LegendPos{1 + below(5)},
             .legend_style = 2 + below(2)};
    Draw({.on_paper = below(2) == 0, .half = PrintHalf{below(3)}});
    // The first pixel that no mode has.
    ASSERT_EQ(TheMachine().video.pixels[640 * 480], 0);
  }
}

}  // namespace
}  // namespace zarpo::charts
