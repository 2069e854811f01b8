/*
 * Draws charts in character cells and compares blocks of the text screen with the expected rows.
 * The fixture's series, settings and view must be set before Draw, and the cells are read back
 * afterwards by row, column and size. Bars, axis, labels and key are all plain characters, so one
 * string shows their positions together.
 */
#include "tests/charts/draw/graph_fixture.h"

namespace zarpo::charts {
namespace {

using test::ScreenText;

class CharacterChart : public GraphTest {
 protected:
  CharacterChart() { view_.screen_code = kScreenCharacters; }
};

TEST_F(CharacterChart, ShowsAnyGraphAsBars) {
  std::vector<float> large(10, 1000), small(10, 0);
  large[0] = 500;
  small[0] = -100;
  small[1] = 200;
  SetSeries({large, small});
  setup_.grid_style_h = GridStyle::kDotted;
  view_.graph_type = GraphType::kLine;
  Draw();
  // The top of 1000 spans twenty rows, so 500 reaches ten rows up from the axis. The -100 at age
  // 44 draws no bar.
  EXPECT_EQ(ScreenText({0, 0, 1, 40}), "  ▒▒=S1 Value               ██=S2 Value \n");
  EXPECT_EQ(ScreenText({3, 0, 1, 22}), "   $1000 .........▒▒▒.\n");
  EXPECT_EQ(ScreenText({12, 0, 13, 22}),
            "                  ▒▒▒ \n"
            "    $500 ...▒▒▒...▒▒▒.\n"
            "            ▒▒▒   ▒▒▒ \n"
            "            ▒▒▒   ▒▒▒ \n"
            "            ▒▒▒   ▒▒▒ \n"
            "            ▒▒▒   ▒▒▒ \n"
            "    $250 ...▒▒▒███▒▒▒.\n"
            "            ▒▒▒███▒▒▒ \n"
            "            ▒▒▒███▒▒▒ \n"
            "            ▒▒▒███▒▒▒ \n"
            "            ▒▒▒███▒▒▒ \n"
            "         +-----+-----+\n"
            "AGE      44    45    4\n");

  // For this printer the shades become letters and signs in the same cells: @ for S1 and # for S2.
  settings_.devices.printer_code = 6;
  Draw({.on_paper = true});
  EXPECT_EQ(ScreenText({22, 12, 1, 9}), "@@@###@@@\n");
}

TEST_F(CharacterChart, StandsOnZeroWhateverMinimumIsGiven) {
  SetSeries({{500, 1000}});
  // If the axis started here, the value 500 would have no height at all.
  setup_.scale_min_specified = 500;
  Draw();
  // Half the top fills the lower half of the rows, as it does with no minimum.
  EXPECT_EQ(ScreenText({8, 0, 6, 12}),
            "    $750    \n"
            "            \n"
            "            \n"
            "            \n"
            "            \n"
            "    $500 ███\n");
}

TEST_F(CharacterChart, CrowdedBarsOverlapAndCrowdedAgesThinOut) {
  // Three series share two columns per age, so their bars must overlap, and a two-digit age fits
  // at every second tick.
  SetSeries(std::vector(3, std::vector<float>(21, 1)));
  Draw();
  EXPECT_EQ(ScreenText({22, 18, 3, 12}),
            " █▒█▒█▒█▒█▒█\n"
            "-+-+-+-+-+-+\n"
            " 44  46  48 \n");
}

}  // namespace
}  // namespace zarpo::charts
