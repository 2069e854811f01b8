#include "tests/charts/draw/graph_fixture.h"

namespace zarpo::charts {
namespace {

// The floor has its corners at 67,340 and 573,340, and at 320,446 in front. The walls are 210 high.
class BoxGraph : public GraphTest {
 protected:
  static constexpr Area kBox{67, 24, 573, 472};

  BoxGraph() {
    view_.three_d = true;
    setup_.scale_max_specified = 1000;
  }
};

TEST_F(BoxGraph, ThePaintedFacesFillTheBoxAndFollowTheKeys) {
  SetSeries({{0}});
  settings_.background_colour = 2;
  settings_.right_wall_colour = 3;
  settings_.floor_colour = 4;
  view_.painted_background = true;
  Draw();
  EXPECT_EQ(Bounds(kFrame), kBox);
  EXPECT_NEAR(Count(2), 253 * 211, 600);
  EXPECT_NEAR(Count(3), 253 * 211, 600);
  EXPECT_NEAR(Count(4), 506 * (106 + 26 - 3), 600);  // Less three rows of edges.

  view_.rotation = 0.15f;
  view_.tilt = 0.1f;
  Draw();
  EXPECT_NEAR(Count(2), 430 * 338, 1000);
  EXPECT_NEAR(Count(3), 76 * 338, 600);
}

TEST_F(BoxGraph, BlocksRiseFromTheirLaneAndSlot) {
  // The second of two slots in the front lane of two: from 446,393 to 573,340, and half as deep as
  // the floor. The colour begins inside the black outline.
  SetSeries({{0, 500}, {0, -1}});
  settings_.orders_series = false;
  for (const auto& [type, gap] : {std::pair{GraphType::kHistogram, 0}, {GraphType::kBar, 44}}) {
    view_.graph_type = type;
    Draw();
    const Area block = Bounds(2);
    EXPECT_NEAR(block.left, 446 + gap - 126, 1);
    EXPECT_NEAR(block.right, 573, 1);
    EXPECT_NEAR(block.top, 340 - 53 - 105, 2);
    EXPECT_NEAR(block.bottom, 393 - gap * 53 / 127, 2);
    EXPECT_EQ(Count(1), 0);
  }
}

TEST_F(BoxGraph, StandsOnTheFloorWhateverMinimumIsGiven) {
  SetSeries({{0, 500}, {0, -1}});
  settings_.orders_series = false;
  setup_.scale_min_specified = 500;
  view_.graph_type = GraphType::kHistogram;
  Draw();
  EXPECT_NEAR(Bounds(2).top, 340 - 53 - 105, 2);  // Half the walls' height over the floor.
  EXPECT_EQ(PixelText({52, 61}, 344), " O");
  EXPECT_EQ(PixelText({43, 52, 61}, 218), "6OO");
}

TEST_F(BoxGraph, ALineFloatsAndAnAreaReachesTheFloor) {
  SetSeries({{1000, 1000}});
  setup_.bar_width_fraction = 0.1f;
  view_.graph_type = GraphType::kLine;
  Draw();
  EXPECT_NEAR(Bounds(1).bottom, 446 - 210 + 10, 1);
  view_.graph_type = GraphType::kArea;
  Draw();
  EXPECT_NEAR(Bounds(1).bottom, 446, 1);
  // Every other column of the front is hatched.
  EXPECT_EQ(Count(1, {340, 300, 359, 309}), 100);
}

TEST_F(BoxGraph, TilesLieOnlyWhereTheColoursWould) {
  std::vector<float> zigzag;
  for (int row = 0; row < 30; ++row) zigzag.push_back(row % 3 == 0 ? 900 : 10.0f * row);
  SetSeries({zigzag, zigzag, zigzag});
  settings_.devices.printer_code = 9;  // Its outlines are white, like those of tiles.
  for (const GraphType type : {GraphType::kBar, GraphType::kLine, GraphType::kArea}) {
    view_.graph_type = type;
    view_.screen_code = kScreenVgaMono;
    Draw({.on_paper = true});
    const std::vector<Point> lit = PixelsOf(1);
    view_.screen_code = kScreenVga;
    Draw({.on_paper = true});
    // A steep outline may stand one pixel beside the face.
    const auto strays = [](Point at) { return Count(0, {at.x - 1, at.y, at.x + 1, at.y}) == 3; };
    EXPECT_EQ(std::ranges::count_if(lit, strays), 0);
  }
}

}  // namespace
}  // namespace zarpo::charts
