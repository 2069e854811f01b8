/*
 * Captures pictures as layers of run-length coded bands and prints them on simulated printers,
 * whose output is read back as pictures or as an outline of the control sequences. Capture fills a
 * block with one layer after another, and Print sends it and checks the status. A band is 8 rows
 * of the picture, and its layers are struck over one another before the paper moves on.
 */
#include "charts/print/colour_layers.h"

#include "tests/charts/print/printout.h"

namespace zarpo::charts {
namespace {

using namespace std::string_literals;
using namespace test;

bool Never() { return false; }

// The first picture sets the size of the block for all layers, so the others should have the same
// width and height.
CaptureBlock Capture(const std::vector<std::pair<Bitmap, int>>& layers) {
  const Bitmap& first = layers[0].first;
  CaptureBlock block =
      *CaptureBlock::Take(CaptureBlock::SizeFor(layers.size(), first.width(), first.height()));
  for (const auto& [picture, pattern] : layers) {
    EXPECT_EQ(block.CaptureLayer(picture, picture.height(), pattern, Never), PrintStatus::kOk);
  }
  return block;
}

// With stop_at at 0 the printout must run to its end; otherwise it must report that it was
// stopped.
Printout Print(int printer, const CaptureBlock& block, int width, int stop_at = 0) {
  std::string bytes;
  EXPECT_EQ(PrintLayers(PrinterModelOf(printer), block.layers(), width, Into(bytes, stop_at)),
            stop_at == 0 ? PrintStatus::kOk : PrintStatus::kStopped);
  return ReadBack(printer, bytes);
}

TEST(ColourLayers, RunsEndAt255AndWithTheirBand) {
  Bitmap picture(640, 12);
  picture.Set(0, 8, 4);
  picture.Set(1, 8, 1);
  // Each pair is a count and a column of 8 pixels, the top one in the highest bit. A blank band of
  // 640 is 255 + 255 + 130. In the second band, colours 4 and 1 both count as set and share a run
  // of 2, which leaves 638, or 255 + 255 + 128.
  EXPECT_EQ(Capture({{picture, 1}}).layers()[0].runs,
            "\377\0\377\0\202\0"
            "\002\200\377\0\377\0\200\0"s);
}

TEST(ColourLayers, EachLayerIsStruckInItsOwnColour) {
  const Bitmap series = Noise(640, 350, 2);
  Bitmap frame(640, 350), both = series;
  for (int y = 0; y < 350; ++y) {
    frame.Set(y, y, 15);
    // Bit 0 stands for the series and bit 1 for the frame, so a pixel of 3 must show both inks.
    both.Set(y, y, series.At(y, y) + 2);
  }
  const CaptureBlock block = Capture({{series, 4}, {frame, 0}});
  const auto ink = [](int layers) { return (layers & 1) * Ribbon(4) + (layers >> 1) * Ribbon(0); };
  EXPECT_TRUE(Shows(Print(4, block, 640).pictures.at(0), both, {1, 1}, ink));
  EXPECT_TRUE(Shows(Print(5, block, 640).pictures.at(0), both, {1, 3}, ink));
  EXPECT_TRUE(Shows(Print(8, block, 640).pictures.at(0), both, {2, 3}, ink));
}

TEST(ColourLayers, EachDriverHasItsOwnSequences) {
  // An octal escape ends after three digits, so \0333 is ESC and the digit 3. The width follows
  // low byte first: \200\002 is 128 + 2 * 256 = 640.
  const std::string feed = "\0333\030\r\n", nine = "\t    \033L\200\002<640>";
  const std::string twenty_four = "\t  \033*!\320\002<2160>";
  const struct {
    int printer, width;
    std::string start, band, end;
  } cases[] = {
      {4, 640, "", "\033r\002" + nine + "\0333\0\r\n\033r\0"s + nine + feed, "\0332"},
      {5, 720, "", "\033r\002" + twenty_four + "\0333\0\r\033r\0"s + twenty_four + feed,
       "\033r0\0332"},
      {8, 640, "\033\032I\033L07",
       "\033~C0202    \033;1280<5120>\r\033~C0200    \033;1280<5120>\r\n", ""},
      {8, 720, "\033\032I\033L07", "\033~C0202\033;1440<5760>\r\033~C0200\033;1440<5760>\r\n", ""},
  };
  for (const auto& [printer, width, start, band, end] : cases) {
    const CaptureBlock block = Capture({{Bitmap(width, 20), 2}, {Bitmap(width, 20), 0}});
    EXPECT_EQ(Print(printer, block, width).outline, start + Times(3, band) + end);
    // Stopped early, the printout has two of its three bands and no closing sequence.
    EXPECT_EQ(Print(printer, block, width, 2).outline, start + Times(2, band));
  }
}

TEST(ColourLayers, AColumnOf13LosesItsLowestPixelButOnSixBits) {
  // Rows 4 and 5 are the bits 8 and 4, which make 12; row 7 adds 1 for 13, the code of a carriage
  // return.
  Bitmap twelve(640, 8);
  twelve.Set(9, 4, 1);
  twelve.Set(9, 5, 1);
  Bitmap thirteen = twelve;
  thirteen.Set(9, 7, 1);
  const CaptureBlock block = Capture({{thirteen, 0}});
  EXPECT_TRUE(Shows(Print(4, block, 640).pictures.at(0), twelve, {1, 1}));
  EXPECT_TRUE(Shows(Print(5, block, 640).pictures.at(0), twelve, {1, 3}));
  EXPECT_TRUE(Shows(Print(8, block, 640).pictures.at(0), thirteen, {2, 3}));
}

TEST(ColourLayers, ACaptureEndsAtEscOrAtTheEndOfItsBlock) {
  const Bitmap blank(640, 16);
  // Two blank bands of three runs, at two bytes a run, come to 12 bytes.
  EXPECT_EQ(CaptureBlock::Take(11)->CaptureLayer(blank, 16, 1, Never), PrintStatus::kCaptureFull);
  EXPECT_EQ(CaptureBlock::Take(12)->CaptureLayer(blank, 16, 1, [] { return true; }),
            PrintStatus::kStopped);
}

}  // namespace
}  // namespace zarpo::charts
