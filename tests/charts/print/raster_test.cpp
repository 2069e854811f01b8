#include <gmock/gmock.h>

#include "charts/print/dot_matrix.h"
#include "charts/print/pcl_raster.h"
#include "tests/charts/print/printout.h"

namespace zarpo::charts {
namespace {

using namespace std::string_literals;
using namespace test;
using enum PageStyle;
using testing::HasSubstr;
using testing::StartsWith;

Bitmap Blank(int screen_code) {
  return {GraphScreen(screen_code).width, GraphScreen(screen_code).height};
}

// A RasterJob with the printer's number in place of its model.
struct Job {
  int printer = 0;
  int screen_code = kScreenVga;
  PageStyle page_style = kHalf;
  bool pie = false;
  bool tile_mode = false;
  PrintHalf half = PrintHalf::kWhole;
  std::optional<HeadingStyle> heading;
};

RasterJob Of(const Job& job) {
  return {PrinterModelOf(job.printer),
          job.screen_code,
          job.page_style,
          job.pie,
          job.tile_mode,
          job.half,
          job.heading};
}

std::string Encode(const Job& job, const Bitmap& picture, int stop_at = 0) {
  std::string bytes;
  const auto print = job.printer == 6   ? PrintLaserRaster
                     : job.printer == 9 ? PrintInkJetRaster
                                        : PrintBands;
  EXPECT_EQ(print(Of(job), picture, Into(bytes, stop_at)),
            stop_at == 0 ? PrintStatus::kOk : PrintStatus::kStopped);
  return bytes;
}

Printout Print(const Job& job, const Bitmap& picture) {
  return ReadBack(job.printer, Encode(job, picture));
}

// Noise in white, in the top rows of the screen.
Bitmap WhiteNoise(int screen_code, int rows) {
  const ModeGeometry& screen = GraphScreen(screen_code);
  const Bitmap noise = Noise(screen.width, rows, 2, screen.colours - 1);
  Bitmap picture = Blank(screen_code);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < screen.width; ++x) picture.Set(x, y, noise.At(x, y));
  }
  return picture;
}

Job Heading(int printer, int screen_code, int size, int colour = 0) {
  return {.printer = printer,
          .screen_code = screen_code,
          .page_style = kFull,
          .heading = HeadingStyle{.size = size, .colour = colour}};
}

TEST(Raster, EveryPixelReachesThePaperAtTheSizeOfItsPage) {
  constexpr bool kPie = true, kTiled = true;
  const struct {
    Job job;
    int rows;
    Placement placement;
  } cases[] = {
      {{6, 1, kHalf}, 480, {1, 1}},
      {{6, 1, kFull}, 480, {1, 2}},
      {{6, 3, kHalf, kPie}, 350, {1, 2}},
      {{6, 6, kHalf}, 200, {1, 2}},
      {{6, 6, kFull}, 200, {1, 3}},
      {{6, 8, kFull, !kPie, kTiled}, 348, {1, 1}},
      {{6, 6, kTwoToAPage}, 200, {1, 1}},
      {{9, 2, kHalf}, 480, {1, 1}},
      {{2, 1, kHalf}, 480, {1, 1}},
      {{0, 8, kFull}, 348, {1, 1}},
      {{2, 6, kFull}, 200, {1, 2}},
      {{2, 4, kHalf, kPie}, 200, {1, 2}},
      {{2, 3, kTwoToAPage}, 160, {1, 1}},
      {{4, 3, kHalf}, 350, {1, 1}},
      {{15, 7, kHalf}, 200, {2, 1}},
      {{21, 5, kHalf}, 350, {1, 1, 160}},
      {{21, 8, kHalf}, 348, {1, 1, 120}},
      {{3, 1, kFull}, 480, {1, 2}},
      {{3, 3, kHalf}, 350, {1, 2}},
      {{3, 8, kFull}, 348, {1, 3}},
      {{3, 6, kHalf, kPie}, 200, {1, 3}},
      {{3, 3, kTwoToAPage}, 200, {1, 2}},
      {{5, 1, kHalf}, 480, {1, 2}},
      // An upper half ends with its last band, and a lower half begins with its first.
      {{3, 3, kHalf, !kPie, kTiled, PrintHalf::kUpper}, 350, {1, 1, 0, 10}},
      {{3, 1, kHalf, !kPie, kTiled, PrintHalf::kUpper}, 480, {1, 1}},
      {{3, 6, kHalf, !kPie, kTiled, PrintHalf::kUpper}, 200, {1, 2, 0, 8}},
      {{3, 6, kHalf, !kPie, kTiled, PrintHalf::kLower}, 200, {1, 2}},
      {{7, 1, kFull}, 480, {2, 2, 100}},
      {{7, 8, kFull}, 348, {2, 3}},
      {{7, 6, kHalf}, 200, {2, 3, 100}},
      {{7, 6, kFull}, 200, {2, 6, 100}},
      {{8, 3, kHalf}, 350, {2, 2, 100}},
      {{10, 6, kHalf}, 200, {1, 1, 100}},
      {{20, 8, kHalf}, 348, {1, 1, 120}},
      {Heading(6, 8, 1), 28, {1, 1}},
      {Heading(6, 1, 2), 28, {1, 2}},
      {Heading(2, 6, 2), 28, {1, 1}},
      {Heading(3, 1, 2), 28, {1, 2}},
      {Heading(5, 1, 2), 28, {1, 3}},
      {Heading(7, 3, 1), 28, {2, 2, 100}},
      {Heading(7, 6, 2), 28, {2, 3, 100}},
  };
  for (const auto& [job, rows, placement] : cases) {
    SCOPED_TRACE(testing::Message() << "printer " << job.printer << ", screen " << job.screen_code
                                    << ", style " << static_cast<int>(job.page_style));
    const Bitmap picture = WhiteNoise(job.screen_code, rows);
    const Printout printout = Print(job, picture);
    ASSERT_EQ(printout.pictures.size(), 1u);
    EXPECT_TRUE(Shows(printout.pictures[0], picture, placement));
    EXPECT_LE(std::ssize(printout.pictures[0]), placement.top + rows * placement.down + 24);
  }
}

TEST(Raster, EachFamilyHasItsOwnSequences) {
  const std::string feed = "\0333\030\r\n", nine = "\t    \033L\200\002<640>";
  const std::string twenty_four = "\t    \033*!\200\002<1920>", six = "\033;1380<5520>";
  const std::string black = "\033r\0"s;
  const struct {
    int printer, screen_code;
    std::string outline;
  } cases[] = {
      {2, 3, Times(44, nine + feed) + "\0332"},
      {2, 8, Times(44, "\t  \033L\320\002<720>" + feed) + "\0332"},
      {11, 6, Times(25, nine + "\0333\016\r\n") + "\0332"},
      {21, 6, "\033u" + Times(25, "\033L\040\003<800>" + feed) + "\0332"},
      {4, 6, black + nine + "\215" + Times(25, feed) + "\033r0\0332"},
      {3, 1, Times(40, twenty_four + feed) + "\0332"},
      {3, 8, Times(29, "\t  \033*!\320\002<2160>" + feed) + "\0332"},
      {5, 1, black + twenty_four + "\0333\0\r\n"s + Times(40, feed) + "\033r0\0332"},
      {7, 1, "\033L07" + Times(41, six + "\r\n") + "\033L08\r\n"},
      {7, 8, "\033L07" + Times(30, "\033;1440<5760>\r\n") + "\033L08\r\n"},
      {8, 6,
       "\033L07\033L07\033~C0200" + six + "\033C00\033L00\r\n" + Times(25, "\033L07\033L00\r\n") +
           "\033b\033L08\r\n"},
      {10, 6, "\035\003" + Times(28, "<740>\003\016") + "\003\002\036"},
      {20, 3, "\033A\003" + Times(50, "<740>\003\016") + "\003\002"},
      {6, 1, "         \033*t80R\033*r1A" + Times(480, "\033*b80W<80>") + "\033*rB"},
      {6, 8, "     \033*t80R\033*r1A" + Times(348, "\033*b90W<90>") + "\033*rB"},
  };
  for (const auto& [printer, screen_code, outline] : cases) {
    EXPECT_EQ(Print({printer, screen_code}, WhiteNoise(screen_code, 1)).outline, outline)
        << "printer " << printer << ", screen " << screen_code;
  }
}

TEST(Raster, AHeadingKeepsItsColour) {
  const Bitmap strip = WhiteNoise(3, 28);
  const auto in = [](int ribbon) { return [ribbon](int) { return Ribbon(ribbon); }; };
  EXPECT_TRUE(Shows(Print(Heading(4, 3, 1, 2), strip).pictures.at(0), strip, {}, in(5)));
  EXPECT_TRUE(Shows(Print(Heading(8, 3, 1, 1), strip).pictures.at(0), strip, {2, 2, 100}, in(4)));
  // This printer has been told before the strip.
  EXPECT_THAT(Print(Heading(5, 3, 1, 2), strip).outline, StartsWith("\t"));

  const std::string planes = "\033*b80V<80>\033*b80V<80>\033*b80V<80>\033*b80W<80>";
  const std::string start = "     \033*r4U\033*r1A\033*v90A\033*v88B\033*v85C\033*v0I";
  EXPECT_EQ(Print(Heading(9, 3, 1, 2), strip).outline,
            start + "\033*v53A\033*v08B\033*v14C\033*v15I" + Times(28, planes));
  EXPECT_EQ(Print(Heading(9, 6, 2, 0), Blank(6)).outline,
            start + "\033*v04A\033*v04B\033*v06C\033*v1I" + Times(56, planes));
}

TEST(Raster, TheFourColourScreenIsPrintedInItsColours) {
  Bitmap picture = Blank(7);
  for (int i = 0; i < 3000; ++i) picture.Set(i % 310, i % 199, 1 + i / 1000);
  const auto ribbon = [](int colour) { return Ribbon(colour % 3); };
  EXPECT_TRUE(Shows(Print({4, 7}, picture).pictures.at(0), picture, {2, 1}, ribbon));
  EXPECT_TRUE(Shows(Print({11, 7}, picture).pictures.at(0), picture, {2, 1}, ribbon));
  EXPECT_TRUE(Shows(Print({5, 7}, picture).pictures.at(0), picture, {2, 3}, ribbon));
  EXPECT_TRUE(Shows(Print({8, 7}, picture).pictures.at(0), picture, {2, 3, 100}, ribbon));

  const Printout ink_jet = Print({9, 7}, picture);
  EXPECT_TRUE(Shows(ink_jet.pictures.at(0), picture, {2, 2}, std::identity()));
  EXPECT_THAT(ink_jet.outline, HasSubstr("\033*v15I\033*v4A\033*v4B\033*v6C\033*v3I"
                                         "\033*v53A\033*v8B\033*v14C\033*v2I\033*b80V"));
}

TEST(Raster, TheInkJetTakesSixteenColoursAndARibbonOnlyWhite) {
  Bitmap picture = Blank(3);
  for (int i = 0; i < 3000; ++i) picture.Set(i * 3 % 639, i % 349, i % 16);
  const Printout ink_jet = Print({9, 3}, picture);
  EXPECT_TRUE(Shows(ink_jet.pictures.at(0), picture, {}, std::identity()));
  EXPECT_THAT(ink_jet.outline, HasSubstr("\033*v00I\033*v03A\033*v10B\033*v46C\033*v01I"));
  EXPECT_TRUE(Shows(Print({2, 3}, picture).pictures.at(0), picture, {},
                    [](int colour) { return colour == 15; }));
}

TEST(Raster, BytesThatAPrinterWouldObeyLoseADot) {
  const struct {
    Job job;
    std::vector<std::pair<int, int>> pixels;
    std::string start;
  } cases[] = {
      {{2, 5}, {{0, 4}, {0, 5}, {0, 7}}, "\t    \033L\200\002\014"},
      {{.printer = 3, .screen_code = 5, .tile_mode = true},
       {{0, 12}, {0, 13}, {0, 15}},
       "\t    \033*!\200\002\0\005"s},
      {{.printer = 6, .screen_code = 5, .half = PrintHalf::kLower},
       {{4, 0}, {5, 0}, {7, 0}},
       "\033*t80R\033*r1A\033*b80W\005"},
      {{10, 5},
       {{0, 0}, {0, 2}, {0, 3}, {1, 0}, {1, 1}},
       "\035\003" + Times(100, "\0"s) + "\005\002"},
  };
  for (const auto& [job, pixels, start] : cases) {
    Bitmap picture = Blank(5);
    for (const auto& [x, y] : pixels) picture.Set(x, y, 1);
    EXPECT_EQ(Encode(job, picture).substr(0, start.size()), start);
  }
}

TEST(Raster, AStopFallsBetweenTwoBands) {
  const auto stopped_at_third = [](int printer) {
    return ReadBack(printer, Encode({printer, 5}, Blank(5), 3)).outline;
  };
  EXPECT_EQ(stopped_at_third(3), Times(2, "\t    \033*!\200\002<1920>\0333\030\r\n"));
  EXPECT_EQ(stopped_at_third(7), "\033L07" + Times(2, "\033;1380<5520>\r\n"));
  EXPECT_EQ(stopped_at_third(6),
            "         \033*t80R\033*r1A" + Times(2, "\033*b80W<80>") + "\033*rB");
}

TEST(Raster, PlanesDrawnOneByOneMakeTheColours) {
  const Bitmap noise = Noise(720, 348, 2);
  PlaneDump dump = BlankPlaneDump(720, 348);
  StorePlane(dump, 1, noise);
  StorePlane(dump, 3, noise);
  EXPECT_EQ(dump.records.size(), 348u * 4 * 90);
  EXPECT_EQ(dump.records.substr(4 * 90, 90), std::string(90, 0));
  EXPECT_EQ(dump.records.substr(5 * 90, 90), dump.records.substr(7 * 90, 90));

  std::string bytes;
  EXPECT_EQ(SendPaintJetRaster(Of({9, 8}), dump, Into(bytes)), PrintStatus::kOk);
  EXPECT_THAT(bytes, StartsWith("\033*r4U\033*r1A"));
  EXPECT_TRUE(Shows(ReadBack(9, bytes).pictures.at(0), noise, {1, 2}, [](int) { return 10; }));
}

}  // namespace
}  // namespace zarpo::charts
