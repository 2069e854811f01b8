/*
 * Draws through Canvas in several video modes and checks the pixels left behind. A test opens a
 * mode, draws, and then compares either the top left corner of the screen, turned into text, or
 * the number of pixels of one colour. Both checks use a fresh Canvas, so a window or limit set on
 * the test's own canvas does not change what they see. The tests with random shapes seed their
 * generator with a fixed number, so a failing round can be repeated.
 */
#include "platform/graphics.h"

#include <climits>
#include <cmath>
#include <random>

#include "platform/font.h"
#include "tests/support/pc.h"

namespace zarpo::test {
namespace {

class Graphics : public testing::Test {
 protected:
  static Canvas Open(VideoMode mode) {
    SetVideoMode(mode);
    return {};
  }

  // The top left corner of the screen, with a dot for colour 0.
  static std::string Corner(int width, int height) {
    std::string text;
    for (int y = 0; y < height; ++y) {
      // The colour is the index into this text, so 0 gives a dot and 10 gives A.
      for (int x = 0; x < width; ++x) text += ".123456789ABCDEF"[Canvas().ReadPixel({x, y})];
      text += '\n';
    }
    return text;
  }

  static int Count(int colour) {
    const Canvas canvas;
    return static_cast<int>(
        std::count(TheMachine().video.pixels.begin(),
                   TheMachine().video.pixels.begin() + canvas.width() * canvas.height(), colour));
  }

  Pc pc_;
};

// Style 0xC8C8 is 1100100011001000 in binary and is used from its highest bit, one bit for each
// pixel from the start point. The line in colour 2 runs from right to left and so comes out
// mirrored. The line in colour 3 starts 17 pixels left of the screen: column 0 is step 17, which
// is bit 1 of the repeated style and lit, while column 1 is bit 2 and dark.
TEST_F(Graphics, AStyleCountsFromTheStartOfTheLineEvenOffTheScreen) {
  Canvas canvas = Open(VideoMode::k640x480x16);
  canvas.DrawLine({0, 0}, {9, 0}, 1, 0xC8C8);
  canvas.DrawLine({9, 1}, {0, 1}, 2, 0xC8C8);
  canvas.DrawLine({-17, 2}, {9, 2}, 3, 0xC8C8);
  canvas.DrawLine({0, 3}, {9, 5}, 4);
  EXPECT_EQ(Corner(11, 6),
            "11..1...11.\n"
            "22...2..22.\n"
            "3..3...33..\n"
            "444........\n"
            "...4444....\n"
            ".......444.\n");
}

// In the 16 colour mode the four bytes are one row of four planes: at x = 4 the first two bytes
// both have their bit set, giving 1 + 2 = 3. In the 4 colour mode a byte is a row of four pixels,
// so 0x1B reads 0, 1, 2, 3. In the 2 colour mode it is a row of eight.
TEST_F(Graphics, EachModeReadsTilesAndColoursInItsOwnWay) {
  const std::vector<std::uint8_t> tile = {0x1B, 0x0F, 0x00, 0x80};
  const std::pair<VideoMode, const char*> kCases[] = {
      {VideoMode::k640x350x16, "8..132338..F\n8..132338..F\n"},
      {VideoMode::k320x200x4, ".123.123.123\n..33..33..33\n"},
      {VideoMode::k720x348x2, "...11.11...1\n....1111...1\n"},
  };
  for (const auto& [mode, expected] : kCases) {
    Canvas canvas = Open(mode);
    // The corners come in reverse order and one lies off the screen. The pattern still has to
    // start at the screen's origin, not at the rectangle's corner.
    canvas.FillRectangle({10, 1}, {-3, -3}, canvas.TileBrush(tile));
    // Colour 15 is cut down to what the mode can hold: F, 3 and 1 in turn.
    canvas.DrawLine({11, 0}, {11, 1}, 15);
    EXPECT_EQ(Corner(12, 2), expected);
  }
}

TEST_F(Graphics, TextFillsWholeCellsAndStopsAtTheEdge) {
  Canvas canvas = Open(VideoMode::k720x348x2);
  canvas.FillRectangle({0, 0}, {719, 347}, canvas.SolidBrush(1));
  canvas.WriteText({24, 78}, " A wrapped", 15);
  int dark = 0;
  for (int y = 0; y < 12; ++y) {  // The last row of cells is cut short.
    for (int x = 0; x < 9; ++x) {
      // The shift by one widens the eight glyph bits to nine, which leaves the ninth column of the
      // cell dark.
      const int lit = Glyph('A', 14)[y] << 1 >> (8 - x) & 1;
      EXPECT_EQ(canvas.ReadPixel({79 * 9 + x, 24 * 14 + y}), lit);
      dark += 1 - lit;
    }
  }
  EXPECT_EQ(Count(0), 9 * 12 + dark);
}

TEST_F(Graphics, AWindowMovesAndScalesWhatIsDrawn) {
  Canvas canvas = Open(VideoMode::k640x200x2);
  canvas.SetWindow({0, 201}, {1278, 400});
  canvas.DrawRectangle({2, 0}, {8, 203}, 1);
  EXPECT_EQ(Corner(6, 4), ".1..1.\n.1..1.\n.1111.\n......\n");
}

TEST_F(Graphics, ACopyClippedAboveARowDrawsAllElseAsBefore) {
  const auto draw = [](Canvas& canvas) {
    canvas.DrawLine({3, 0}, {40, 30}, 1);
    canvas.DrawLine({50, 0}, {56, 30}, 2);
    canvas.DrawLine({60, 0}, {60, 30}, 3, 0xC8C8);
    canvas.DrawLine({62, 30}, {62, 0}, 4);
    canvas.DrawEllipse({{90, 12}, 10, 1}, 5);
    canvas.FillRectangle({110, 2}, {120, 20}, canvas.SolidBrush(6));
    canvas.FillPolygon({{130, 0}, {150, 25}, {125, 25}}, canvas.SolidBrush(7));
    canvas.DrawRectangle({160, 2}, {180, 20}, 8);
    canvas.FloodFill({170, 15}, canvas.SolidBrush(9), 8);
  };
  Canvas canvas = Open(VideoMode::k640x480x16);
  draw(canvas);
  const std::string whole = Corner(200, 31);

  // Setting the mode again blanks the screen, so the second picture holds nothing of the first.
  Open(VideoMode::k640x480x16);
  Canvas clipped = canvas;
  clipped.ClipAbove(10);
  draw(clipped);
  std::string expected;
  for (int y = 0; y < 10; ++y) expected += std::string(200, '.') + '\n';
  // Each row of the picture is 201 characters with its line end, so the substring starts at row
  // 10. Slopes, style steps and fills below the limit must match the unclipped drawing exactly.
  EXPECT_EQ(Corner(200, 31), expected + whole.substr(expected.size()));
  clipped.WriteText({0, 0}, "A", 15);
  EXPECT_EQ(clipped.ReadCharacter({0, 0}), 'A');
  // The original keeps its own limit.
  canvas.DrawLine({300, 0}, {300, 0}, 15);
  EXPECT_EQ(canvas.ReadPixel({300, 0}), 15);
}

TEST_F(Graphics, AFloodStaysInsideEverySectorAndFillsIt) {
  std::mt19937 random(1);
  std::uniform_real_distribution<float> angle(0.3F, 6.0F), aspect(0.3F, 1.0F);
  for (int round = 0; round < 100; ++round) {
    Canvas canvas = Open(VideoMode::k320x200x4);
    const Ellipse ellipse{{160, 100}, 60 + round % 30, aspect(random)};
    const float start = angle(random), sweep = angle(random), middle = start + sweep / 2;
    canvas.DrawSector(ellipse, start, start + sweep, 3);
    // The seed lies 50 pixels out on the middle angle, inside the smallest radius of 60. Its y is
    // subtracted because screen lines count downwards.
    canvas.FloodFill({160 + static_cast<int>(50 * std::cos(middle)),
                      100 - static_cast<int>(50 * std::sin(middle) * ellipse.aspect)},
                     canvas.SolidBrush(1), 3);
    // Half of the outline lies inside the true shape.
    const float area = ellipse.radius * ellipse.radius * ellipse.aspect * sweep / 2;
    // With radius 60, aspect 0.5 and a sweep of 2, the area is 60 * 60 * 0.5 * 2 / 2 = 1800 and
    // the tolerance 235. A leak or an unfilled part larger than that fails.
    ASSERT_NEAR(Count(1) + Count(3) / 2, area, 10 + area / 8) << round;
  }
}

TEST_F(Graphics, AFloodEndsWithATileOfTheBorderOrTheBackgroundColour) {
  // A tile of 0x00 leaves the pixels as they were and 0xFF paints them in the border colour, so
  // the screen alone cannot tell the flood where it has been.
  for (const std::uint8_t row : {0x00, 0xFF, 0xAA}) {
    Canvas canvas = Open(VideoMode::k640x200x2);
    // One winding passage over the whole screen, and a closed room in it.
    for (int x = 20; x < 640; x += 8) {
      canvas.DrawLine({x, 1}, {x, 199}, 1);
      canvas.DrawLine({x + 4, 0}, {x + 4, 198}, 1);
    }
    canvas.DrawLines({{4, 0}, {8, 4}, {4, 8}, {0, 4}, {4, 0}}, 1);
    canvas.FloodFill({15, 100}, canvas.TileBrush({&row, 1}), 1);
    // Columns 638 and 639 are the last two of a tile byte, hence its bits 1 and 0.
    EXPECT_EQ(canvas.ReadPixel({638, 100}), row >> 1 & 1);
    EXPECT_EQ(canvas.ReadPixel({639, 100}), row & 1);
    EXPECT_EQ(canvas.ReadPixel({4, 4}), 0);
  }
}

TEST_F(Graphics, APolygonFillsJustWhatItsOutlineEncloses) {
  std::mt19937 random(2);
  const auto any = [&](int limit) { return 1 + static_cast<int>(random() % limit); };
  for (int round = 0; round < 100; ++round) {
    Canvas canvas = Open(VideoMode::k320x200x4);
    // Coordinates start at 1 and stay below 112 across and 191 down, so the flood from the corner
    // can pass right round the outline.
    const int left = any(10), right = 11 + any(round + 1);
    const std::initializer_list<Point> corners = {
        {left, any(120)}, {right, any(120)}, {right, 70 + any(120)}, {left, 70 + any(120)}};
    canvas.DrawPolygon(corners, 3);
    canvas.FloodFill({0, 0}, canvas.SolidBrush(2), 3);
    const int outside = Count(2);
    canvas.FillPolygon(corners, canvas.SolidBrush(1));
    // An unchanged count of colour 2 shows that the fill stayed within the outline, and a zero
    // count of colour 0 that it left no hole.
    ASSERT_EQ(Count(2), outside) << round;
    ASSERT_EQ(Count(0), 0) << round;
  }
}

TEST_F(Graphics, WildCoordinatesAreClipped) {
  Canvas canvas = Open(VideoMode::k640x200x16);
  canvas.FillPolygon({{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {0, INT_MAX}}, canvas.SolidBrush(1));
  canvas.DrawLine({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, 2);
  canvas.DrawEllipse({{INT_MAX, 0}, INT_MAX, 1e30F}, 3);
  canvas.FloodFill({-1, 0}, canvas.SolidBrush(3), 2);
  // The two counts add up to the whole screen, so neither the huge ellipse nor the flood seeded
  // off the screen left a pixel of colour 3.
  EXPECT_EQ(Count(2), 200);
  EXPECT_EQ(Count(1), 640 * 200 - 200);
}

}  // namespace
}  // namespace zarpo::test
