/*
 * Stamps a small shape around a point, dot by dot, from a table of text pictures.
 */
#include "charts/draw/marker.h"

#include <string_view>

#include "charts/data/graph_setup.h"
#include "charts/draw/palette.h"

namespace zarpo::charts {
namespace {

// The centre dot and the reach on both sides: 2 * 4 + 1 = 9.
constexpr int kSize = 2 * kMarkerReach + 1;

// "#" is white, "." is black, and a blank leaves what is there.
// clang-format off
constexpr std::string_view kShapes[kSize][kMaxSeries] = {
    {"         ", "         ", "    #    ", "         ", "         ", "         ", "         "},
    {" ####### ", "   ###   ", "   #.#   ", "         ", " ####### ", "         ", " .#####. "},
    {" #.....# ", "   #.#   ", "  #...#  ", "    #    ", " ####### ", "#########", " .#..#.. "},
    {" #.....# ", " ###.### ", " #.....# ", "   #.#   ", " ####### ", " #.....# ", " .#.#.#. "},
    {" #.....# ", " #.....# ", "#.......#", "  #...#  ", " ####### ", "  #...#  ", " .##.##. "},
    {" #.....# ", " ###.### ", " #.....# ", " #.....# ", " ####### ", "   #.#   ", " .#.#.#. "},
    {" #.....# ", "   #.#   ", "  #...#  ", "#########", " ####### ", "    #    ", " ..#..#. "},
    {" ####### ", "   ###   ", "   #.#   ", "         ", " ####### ", "         ", " .#####. "},
    {"         ", "         ", "    #    ", "         ", "         ", "         ", "         "},
};
// clang-format on

}  // namespace

// Each line of the table holds one pixel row of all the shapes, so the look-up goes by y first and
// then by shape. The shape indexes the table directly and must lie between 1 and kMaxSeries.
void DrawMarker(Canvas& canvas, int shape, Point centre) {
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const char dot = kShapes[y][shape - 1][x];
      // Around x = 100, column 0 lands on 96 and column 8 on 104.
      const Point at{centre.x + x - kMarkerReach, centre.y + y - kMarkerReach};
      // A line from a point to itself sets one pixel.
      if (dot != ' ') canvas.DrawLine(at, at, dot == '#' ? kWhite : kBlack);
    }
  }
}

}  // namespace zarpo::charts
