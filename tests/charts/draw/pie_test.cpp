/*
 * Draws pies and checks where slices, labels and notes fall, by reading single pixels, the bounds
 * of a colour, or text recognised from its glyphs. The expected places follow from the centre and
 * the radius, with the coloured inside ending one pixel short of the outline.
 */
#include <cmath>
#include <numbers>
#include <random>

#include "tests/charts/draw/graph_fixture.h"

namespace zarpo::charts {
namespace {

// A single pie has its centre at 320,249 and a radius of 177.
class PieGraph : public GraphTest {
 protected:
  PieGraph() {
    // With automatic colours a series would be coloured by its place in the drawing order. Here
    // colour n has to mean series n.
    view_.graph_type = GraphType::kPie;
    setup_.auto_colours = false;
  }
};

TEST_F(PieGraph, SlicesFollowCounterClockwiseFromTheBottom) {
  SetSeries({{25}, {-40}, {5}, {70}});
  setup_.row_label_caption = "AGE";
  Draw();
  // Turns count from straight below the centre and grow towards the right. A radius of 170 keeps
  // the probe just inside the rim.
  const auto colour_at = [](double turns) {
    const double angle = turns * 2 * std::numbers::pi;
    return Pixel(320 + static_cast<int>(170 * std::sin(angle)),
                 249 + static_cast<int>(170 * std::cos(angle)));
  };
  // The negative amount gets no slice, so 25, 5 and 70 make up the whole, with borders at 0.25 and
  // 0.30 of a turn.
  for (const auto& [turns, colour] :
       {std::pair{0.005, 1}, {0.245, 1}, {0.255, 3}, {0.295, 3}, {0.305, 4}, {0.995, 4}}) {
    EXPECT_EQ(colour_at(turns), colour) << turns;
  }
  EXPECT_EQ(Bounds(1), (Area{321, 250, 496, 425}));
  EXPECT_EQ(PixelText({456, 465, 474}, 392), "25%");
  EXPECT_EQ(PixelText({293, 302, 311, 320, 329, 338}, 439), "AGE 45");
}

TEST_F(PieGraph, APulledSliceMovesOutAndThePieShrinks) {
  SetSeries({{1}, {1}});
  setup_.series[0].slice_offset = setup_.slice_offset_max = 20;
  Draw();
  // The radius is 154, and the right half moves by a fifth of it.
  EXPECT_EQ(Bounds(1), (Area{352, 96, 504, 402}));
  EXPECT_EQ(Bounds(2), (Area{167, 96, 319, 402}));
}

TEST_F(PieGraph, NearlyAllIsAHundredPercentAndAllIsAPlainCircle) {
  SetSeries({{1000}, {1}});
  Draw();
  // A drawn zero reads back as the letter O, not as the digit.
  EXPECT_EQ(PixelText({304, 313, 322, 331}, 55), "1OO%");
  EXPECT_EQ(Count(2), 0);
  SetSeries({{1000}, {0}});
  Draw();
  // White reaches no further than the circle, so there is no percentage above it, and the next
  // pixel shows that no radius runs down from the centre.
  EXPECT_EQ(Bounds(15), (Area{143, 72, 497, 426}));
  EXPECT_EQ(Pixel(320, 400), 1);
}

TEST_F(PieGraph, AnEmptyPieSaysSoAboveTheLegend) {
  SetSeries({{-1}, {0}});
  Draw();
  EXPECT_EQ(PixelText({307, 316, 325}, 293), "N/A");
  EXPECT_EQ(CellText({29, 19}, 40), "N/A = not available for negative amounts");
  view_.legend_pos = LegendPos::kBottom;
  Draw();
  EXPECT_EQ(CellText({28, 19}, 5), "N/A =");
}

TEST_F(PieGraph, PiesKeepClearOfALegendBelowThem) {
  SetSeries(std::vector(7, std::vector<float>(8, 1)));
  view_.legend_pos = LegendPos::kBottom;
  setup_.row_label_caption = "AGE";
  Draw();
  EXPECT_EQ(CellText({27, 5}, 8), "S7 Value");
  // This strip is 101 pixels wide and covers the three legend rows, 48 pixels high. It stays black
  // unless a pie or its caption reaches down into it.
  EXPECT_EQ(Count(0, {120, 27 * 16, 220, 479}), 101 * 48);
}

TEST_F(PieGraph, ThinSlicesOfSmallPiesNeverLeak) {
  std::mt19937 random(3);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::vector<float>> columns(7);
    for (auto& column : columns) {
      for (int row = 0; row < 5; ++row) column.push_back(random() % 2 ? 10 + random() % 9 : 200);
    }
    SetSeries(columns);
    setup_.series[round % 7].slice_offset = setup_.slice_offset_max = round % 150;
    view_.screen_code = round % 2 ? kScreenFourColour : kScreenEgaLow;
    Draw();
    // Colour that escaped from a slice could run out to the corner of the screen, so these 8 by 4
    // pixels must stay black.
    ASSERT_EQ(Count(0, {0, 0, 7, 3}), 32) << round;
  }
}

}  // namespace
}  // namespace zarpo::charts
