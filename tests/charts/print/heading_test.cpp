/*
 * Checks where a heading is placed, both as large glyphs drawn into a bitmap and as plain text
 * indented by a number of columns. The large kind is compared pixel by pixel with a picture built
 * from a tiny font, and the plain kind with a table for pairs of printer and screen.
 */
#include "charts/print/heading.h"

#include <gtest/gtest.h>

namespace zarpo::charts {
namespace {

TEST(Heading, GlyphsStandSixteenPixelsApart) {
  // The second glyph, the double quote, has its top left and its bottom right pixel.
  std::string font(2 * 56, 0);
  font[56] = '\x80';
  font[111] = 1;
  // Four characters take 64 pixels, blank ones included, and are placed within 640 pixels that
  // start at 1: the centre is 1 + (640 - 64) / 2 = 289. An unknown alignment counts as left.
  for (const auto& [alignment, left] : {std::pair{'L', 1}, {'x', 1}, {'C', 289}, {'R', 577}}) {
    Bitmap drawn(720, 348), expected(720, 348);
    EXPECT_TRUE(DrawLargeHeading(drawn, "\" \"!", font, alignment, 1));
    for (const int x : {left, left + 32}) {
      expected.Set(x, 0, 1);
      expected.Set(x + 15, 27, 1);
    }
    EXPECT_TRUE(drawn == expected) << alignment;
  }

  Bitmap picture(640, 200);
  for (const char alignment : {'L', 'C', 'R'}) {
    // Forty glyphs of 16 pixels fill the 640 exactly; one more is refused.
    EXPECT_TRUE(DrawLargeHeading(picture, std::string(40, '"'), font, alignment, 1));
    EXPECT_FALSE(DrawLargeHeading(picture, std::string(41, '"'), font, alignment, 1));
  }
  EXPECT_FALSE(DrawLargeHeading(picture, "\"", font.substr(0, 111), 'C', 1));
  EXPECT_FALSE(DrawLargeHeading(picture, "\xE1", font, 'C', 1));
}

TEST(Heading, PlainTextLinesUpWithTheGraphOfEachPrinter) {
  const struct {
    int printer, screen_code;
    int left, centre, right;
  } cases[] = {
      {6, 1, 3, 34, 67},   {9, 1, 3, 36, 67},  {1, 9, 3, 34, 67}, {7, 1, 4, 34, 65},
      {3, 1, 12, 34, 55},  {2, 8, 10, 35, 60}, {3, 8, 8, 34, 60}, {5, 8, 10, 35, 60},
      {11, 8, 10, 35, 60}, {6, 8, 0, 34, 72},
  };
  for (const auto& [printer, screen_code, left, centre, right] : cases) {
    SCOPED_TRACE(testing::Message() << "printer " << printer << ", screen " << screen_code);
    const PrinterModel& model = PrinterModelOf(printer);
    EXPECT_EQ(PlainHeadingIndent(10, 'L', model, screen_code), left);
    EXPECT_EQ(PlainHeadingIndent(10, 'C', model, screen_code), centre);
    EXPECT_EQ(PlainHeadingIndent(10, 'R', model, screen_code), right);
  }
  // Halves go to the even column.
  EXPECT_EQ(PlainHeadingIndent(9, 'C', PrinterModelOf(6), 1), 34);
  // Ten characters start at 34, so nine would start at 34.5 and eleven at 33.5, and both go to 34.
  EXPECT_EQ(PlainHeadingIndent(11, 'C', PrinterModelOf(6), 1), 34);
}

}  // namespace
}  // namespace zarpo::charts
