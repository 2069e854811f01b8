#include "charts/draw/marker.h"
#include "charts/draw/palette.h"
#include "tests/charts/draw/graph_fixture.h"

namespace zarpo::charts {
namespace {

using FlatGraph = GraphTest;

constexpr Area kLeftHalf{.right = 319};

TEST_F(FlatGraph, ColumnsStandInTheirSlotsAsHighAsTheirValues) {
  // Slots of 170 pixels, and 416 pixels to 1000. What shows lies inside a black outline.
  SetSeries({{750, 1000}, {250, 500}});
  const struct {
    GraphType type;
    Area large, small;
  } kCases[] = {
      {GraphType::kBar, {236, 129, 291, 439}, {179, 337, 234, 439}},
      {GraphType::kOverlapping, {194, 129, 305, 439}, {165, 337, 276, 439}},
      {GraphType::kHistogram, {151, 129, 319, 335}, {151, 337, 319, 439}},
  };
  for (const auto& [type, large, small] : kCases) {
    view_.graph_type = type;
    Draw();
    EXPECT_EQ(Bounds(kFrame), (Area{65, 24, 575, 440}));
    EXPECT_EQ(Bounds(1, kLeftHalf), large);
    EXPECT_EQ(Bounds(2, kLeftHalf), small);
  }
}

TEST_F(FlatGraph, ColumnsOffTheScaleStopNearTheFrame) {
  setup_.scale_max_specified = 1000;
  const struct {
    float min, value;
    int top, bottom;
  } kCases[] = {
      {0, 5000, 19, 439},   {0, -500, 441, 443},          {-1000, -500, 233, 335},
      {500, 750, 233, 439}, {500, 400, INT_MAX, INT_MIN}, {500, -1, INT_MAX, INT_MIN},
  };
  for (const auto& [min, value, top, bottom] : kCases) {
    SetSeries({{value, 1000}});
    setup_.scale_min_specified = min;
    Draw();
    EXPECT_EQ(Bounds(1, kLeftHalf).top, top) << value;
    EXPECT_EQ(Bounds(1, kLeftHalf).bottom, bottom) << value;
    EXPECT_EQ(Bounds(kFrame).bottom, 440) << value;
  }
}

TEST_F(FlatGraph, ARaisedMinimumIsTheFootOfThePlot) {
  // A value stands its share of the way from the minimum to the top, 416 pixels above the foot.
  const struct {
    float min, max, value;
    int top;
  } kCases[] = {
      {2500, 5000, 2625, 420}, {2500, 5000, 3750, 233},       {2500, 5000, 4000, 191},
      {2500, 5000, 5000, 25},  {200000, 300000, 250000, 233},
  };
  for (const auto& [min, max, value, top] : kCases) {
    SetSeries({{value, max}});
    setup_.scale_min_specified = min;
    setup_.scale_max_specified = max;
    Draw();
    EXPECT_EQ(Bounds(1, kLeftHalf), (Area{194, top, 277, 439})) << value;
  }

  SetSeries({{2625, 5000, 3750}});
  setup_.scale_min_specified = 2500;
  view_.graph_type = GraphType::kLine;
  Draw();
  EXPECT_EQ(Bounds(1), (Area{65, 22, 575, 419}));
  view_.graph_type = GraphType::kArea;
  Draw();
  EXPECT_EQ(Bounds(1), (Area{65, 24, 575, 439}));
}

TEST_F(FlatGraph, LinesAndAreasOffTheScaleStopNearTheFrameAsColumnsDo) {
  // Below the foot they end 4 pixels under the frame, or on it above a raised minimum, and so stay
  // clear of the row labels; above the top they end 6 pixels over it. A line stands a pixel higher
  // and is three pixels thick. An area that lies on the frame at the left shows nothing there.
  setup_.scale_max_specified = 1000;
  const struct {
    GraphType type;
    float min;
    Area bounds;
  } kCases[] = {
      {GraphType::kLine, 0, {65, 16, 575, 444}},
      {GraphType::kLine, 500, {65, 16, 575, 440}},
      {GraphType::kArea, 0, {65, 18, 575, 444}},
      {GraphType::kArea, 500, {66, 18, 575, 439}},
  };
  for (const auto& [type, min, bounds] : kCases) {
    SetSeries({{-2000, 1000, 5000}});
    setup_.scale_min_specified = min;
    view_.graph_type = type;
    Draw();
    EXPECT_EQ(Bounds(1), bounds) << min;
  }
}

TEST_F(FlatGraph, OnAScreenOf200RowsWhatRunsOffTheScaleStaysClearOfTheTextsOverIt) {
  // A row of text there is 8 pixels high, and the first one holds the legend, or when the legend
  // is not at the top the prompt, which is written after the graph. Those rows must show what the
  // same graph shows with values well inside the scale, and nothing under the prompt. Below them
  // the values off the scale still stand out over the frame, which begins in row 12.
  setup_.scale_max_specified = 1000;
  const std::vector blank(8, std::vector(640, 0));
  for (const int screen_code : {kScreenCga, kScreenEgaLow}) {
    for (const GraphType type : {GraphType::kLine, GraphType::kBar, GraphType::kArea}) {
      for (const LegendPos pos : {LegendPos::kTop, LegendPos::kNone}) {
        view_ = {.screen_code = screen_code, .graph_type = type, .legend_pos = pos};
        SetSeries({{400, 400, 400}});
        Draw();
        const auto low = Rows(0, 7), low_gap = Rows(8, 11);
        EXPECT_EQ(low == blank, pos == LegendPos::kNone);
        SetSeries({{5000, 5000, 5000}});
        Draw();
        const auto high = Rows(0, 7);
        std::vector<int> differing;
        for (int y = 0; y < 8; ++y) {
          if (high[y] != low[y]) differing.push_back(y);
        }
        const std::string name = std::to_string(screen_code) + static_cast<char>(type) +
                                 std::to_string(static_cast<int>(pos));
        EXPECT_EQ(differing, std::vector<int>{}) << name;
        EXPECT_NE(Rows(8, 11), low_gap) << name;
      }
    }
  }
}

TEST_F(FlatGraph, OnAScreenOf200RowsALineNearTheTopIsCutUnderTheTextsNotMoved) {
  // The frame reaches from 65 to 575 and begins in row 12, so a line at the top of the scale stands
  // on row 11, and one at 49,500 on row 13: 0.99 of the 168 rows over the foot at 180, or with a
  // legend at the top of the 160 over 172. Above the line the prompt takes the rows 0 to 7, or the
  // legend's marker key reaches down to row 8. From the first row under those texts the screen
  // shows the line where its value puts it, three rows thick with a marker on each row of the
  // graph, as on a screen where nothing is over it; above that row, what it shows for a line low
  // down. A line off the scale stands on that first row.
  view_.screen_code = kScreenCga;
  view_.graph_type = GraphType::kLine;
  setup_.scale_max_specified = 50000;
  constexpr int kLast = 40;
  const struct {
    LegendPos pos;
    int free;  // The first row under the texts.
    float value;
    int centre;
  } kCases[] = {
      {LegendPos::kTop, 9, 50000, 11},  {LegendPos::kTop, 9, 49500, 13},
      {LegendPos::kTop, 9, 90000, 9},   {LegendPos::kNone, 8, 50000, 11},
      {LegendPos::kNone, 8, 49500, 13}, {LegendPos::kNone, 8, 90000, 8},
  };
  for (const auto& [pos, free, value, centre] : kCases) {
    view_.legend_pos = pos;
    SetSeries({{20000, 20000, 20000}});
    Draw();
    const auto texts = Rows(0, free - 1);
    Canvas canvas;
    for (const int shift : {-1, 0, 1}) {
      canvas.DrawLine({65, centre + shift}, {575, centre + shift}, kWhite);
    }
    for (const int x : {65, 320, 575}) DrawMarker(canvas, 1, {x, centre});
    const auto unheld = Rows(free, kLast);

    SetSeries({{value, value, value}});
    Draw();
    EXPECT_EQ(RowsChangedFrom(texts, 0), std::vector<int>{}) << value;
    EXPECT_EQ(RowsChangedFrom(unheld, free), std::vector<int>{}) << value;
  }
}

TEST_F(FlatGraph, BarsWithoutAnInsideStillShow) {
  std::vector<std::vector<float>> columns;
  for (int n = 1; n <= 7; ++n) columns.emplace_back(100, 100.0f * n);
  SetSeries(columns);
  Draw();
  for (int colour = 1; colour <= 7; ++colour) EXPECT_GT(Count(colour), 0) << colour;
}

TEST_F(FlatGraph, LinesAndAreasReachFromEdgeToEdge) {
  SetSeries({{250, 1000, 500}});
  view_.graph_type = GraphType::kLine;
  Draw();
  EXPECT_EQ(Bounds(1), (Area{65, 22, 575, 336}));
  EXPECT_EQ(Bounds(1, {.left = 575}), (Area{575, 230, 575, 232}));

  view_.graph_type = GraphType::kArea;
  Draw();
  EXPECT_EQ(Bounds(1), (Area{65, 24, 575, 439}));
  EXPECT_NEAR(Count(1), 255 * (104 + 416) / 2 + 255 * (416 + 208) / 2, 500);
}

TEST_F(FlatGraph, AMixedGraphHasLinesOverBarsOverAreas) {
  SetSeries({{1000, 1000}, {750, 750}, {500, 500}});
  settings_.orders_series = false;  // The positions are then series 3, 2 and 1.
  view_.graph_type = GraphType::kMixed;
  setup_.series[0].mixed_kind = 'L';
  setup_.series[1].mixed_kind = '?';
  setup_.series[2].mixed_kind = 'A';
  Draw();
  EXPECT_EQ(Bounds(2, kLeftHalf),
            (Area{215, 129, 255, 439}));  // In the middle one of three places.
  EXPECT_EQ(Pixel(240, 231), 1);
  EXPECT_EQ(Pixel(240, 300), 2);
  EXPECT_EQ(Pixel(240, 100), 3);
}

TEST_F(FlatGraph, WithoutColourBarsHaveTilesAndLinesHaveMarkers) {
  SetSeries({{750, 1000}, {250, 500}});
  settings_.text_colours.black_and_white = true;
  Draw();
  EXPECT_EQ(Count(15, {240, 400, 271, 431}), 32 * 32 / 8);
  EXPECT_EQ(Count(15, {184, 400, 215, 431}), 32 * 32 / 2);
  EXPECT_EQ(Count(15, {293, 25, 340, 439}), 0);

  view_.graph_type = GraphType::kLine;
  Draw();
  // A hollow square on the last point of the smaller series.
  EXPECT_EQ(Count(15, {572, 228, 578, 234}), 7 * 7 - 5 * 5);
  EXPECT_EQ(Count(15, {573, 229, 577, 233}), 0);
}

TEST_F(FlatGraph, EveryThirdOfFortyRowsIsLabelled) {
  SetSeries({std::vector<float>(40, 1)});
  setup_.row_label_caption = "AGE";
  Draw();
  EXPECT_EQ(Count(15, {66, 445, 574, 445}), 14);
  EXPECT_EQ(PixelText({110, 119}, 455), "48");  // Centred on 65 + 4 * 510 / 41.
  EXPECT_EQ(CellText({29, 37}, 3), "AGE");
}

TEST_F(FlatGraph, TheLegendNamesTheLargestSeriesFirst) {
  SetSeries({{1}, {2}, {3}, {1000}});
  const struct {
    LegendPos pos;
    Position first, last;
    Point last_key;
  } kCases[] = {
      {LegendPos::kLeft, {1, 4}, {7, 4}, {18, 122}},
      {LegendPos::kRight, {1, 68}, {7, 68}, {530, 122}},
      {LegendPos::kTop, {0, 5}, {1, 5}, {21, 22}},
      {LegendPos::kBottom, {28, 5}, {29, 5}, {21, 470}},
  };
  for (const auto& [pos, first, last, last_key] : kCases) {
    view_.legend_pos = pos;
    Draw();
    EXPECT_EQ(CellText(first, 2), "S4");
    EXPECT_EQ(CellText(last, 2), "S1");
    EXPECT_EQ(Pixel(last_key.x, last_key.y), 4);
  }
  view_.legend_style = 2;
  Draw();
  EXPECT_EQ(CellText({29, 45}, 8), "S1 Value");
}

}  // namespace
}  // namespace zarpo::charts
