// Whole runs of CHARTPR that end on paper.
#include <filesystem>
#include <set>

#include "charts/data/printer_code.h"
#include "charts/draw/marker.h"
#include "charts/draw/palette.h"
#include "charts/print/dot_matrix.h"
#include "charts/print/graph_pass.h"
#include "charts/print/pcl_raster.h"
#include "charts/print/print_graph.h"
#include "charts/print/print_report.h"
#include "common/text.h"
#include "tests/charts/chart_run.h"
#include "tests/charts/print/printout.h"

namespace zarpo::charts {
namespace {

using namespace std::string_literals;
using namespace test;
using testing::EndsWith;
using testing::StartsWith;

const std::string kCompanyLine = Blanks(24) + "QUORVELANDINE INSURANCE COMPANY\r\n";

// Every glyph is a solid block.
const std::string kBlockFont(56 * 94, '\xFF');

Printout Print(ChartRun& run, int printer, int screen_code = kScreenVga,
               RequestMode mode = RequestMode::kPrintGraph) {
  run.SetDevice(DeviceRecord::kPrinterCode, printer);
  run.SetDevice(DeviceRecord::kScreenCode, screen_code);
  run.Begin(mode);
  EXPECT_EQ(run.ExitCode(), 0) << ScreenText();
  return ReadBack(printer == 99 ? 9 : printer, run.Printed());
}

std::set<int> InksOf(const Dots& dots) {
  std::set<int> inks;
  for (const std::vector<int>& row : dots) inks.insert(row.begin(), row.end());
  inks.erase(0);
  return inks;
}

// A graph of one series, printed by the test itself, so that keys can be typed ahead of it and the
// screen can be looked at afterwards.
struct Page {
  explicit Page(int printer, PrintMode print_mode = PrintMode::kPlain) {
    settings.print_mode = print_mode;
    settings.devices.printer_code = printer;
    setup.series = {{.column = 1, .colour = 4}};
    setup.rows = {{1}, {2}};
    setup.values[1] = {0, 300, 700};
    setup.footer_lines[0] = "The end";
  }
  bool PrintGraph() { return PrintGraphPage({settings, data, setup, kTestDate}, view, progress); }

  Settings settings;
  ChartData data;
  GraphSetup setup;
  View view;
  PrintProgress progress{.automatic = true};
};

TEST(Printing, AReportRunsOverPagesOf35Rows) {
  ChartRun run;
  run.SetValues(20, [](int, int year) { return year; });
  run.Define(1, {kPremiums}, {{item::kLastRow, "80"}, {item::kTitle1, "Table"}, {28, "The end"}});
  const std::string paper = Print(run, 7, kScreenVga, RequestMode::kPrintReport).outline;
  const std::string head = kCompanyLine + Blanks(36) + "Table\r\n";
  EXPECT_THAT(paper, StartsWith("\033\032I" + head));
  EXPECT_THAT(paper, HasSubstr(" 35\r\n\f" + head));
  EXPECT_THAT(paper, HasSubstr(" 70\r\n\f" + head));
  EXPECT_THAT(paper, EndsWith(" 80\r\n\r\n\r\n" + Blanks(19) + "The end\r\n\r\n\f"));
  EXPECT_EQ(Count(paper, "\f"), 3);
  EXPECT_EQ(Count(paper, "Year Age"), 3);
}

TEST(Printing, NotesAndHeadingsSurroundTheGraph) {
  ChartRun run;
  run.PutFile("FONT2.FNT", kBlockFont);
  run.PutFile("COVER", "For {064}\r\n@F{211C}\r\nHi\r\n");
  run.PutFile("HEAD", "Above\r\n");
  run.PutFile("TAIL", "Below\r\n");
  run.Define(1, {kDeathBenefit}, {{30, "YES"}, {73, "HEAD"}, {74, "TAIL"}, {75, "COVER"}});
  run.SetValues(40, [](int, int) { return 2500000; });
  const auto [paper, pictures] = Print(run, 5);

  EXPECT_THAT(paper, StartsWith("\033@ For Pat Doe\r\n\r\n\033r\002\t"));
  EXPECT_THAT(paper, HasSubstr("\0332\033r0\f" + kCompanyLine + " Above\r\n\r\n" + Blanks(47) +
                               "(shown in thousands of dollars)\r\n\033r\0\t"s));
  EXPECT_THAT(paper, EndsWith("\0332\r\n\r\n Below\r\n\r\n\f"));
  Bitmap heading(640, 28);
  for (int dot = 0; dot < 32 * 28; ++dot) heading.Set(305 + dot % 32, dot / 32, 1);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_TRUE(Shows(pictures[0], heading, {1, 2}, [](int) { return Ribbon(2); }));
}

TEST(Printing, AHeadingThatCannotBeLargeIsPlain) {
  const struct {
    std::optional<std::string> font;
    int printer, screen_code;
  } cases[] = {
      {{}, 6, 1}, {kBlockFont.substr(0, 3000), 6, 1}, {kBlockFont, 6, 9}, {kBlockFont, 1, 1}};
  for (const auto& [font, printer, screen_code] : cases) {
    ChartRun run;
    if (font) run.PutFile("FONT1.FNT", *font);
    run.SetSetting(50, "L");
    EXPECT_THAT(Print(run, printer, screen_code).outline,
                HasSubstr(kCompanyLine + "\r\n" + Blanks(36) + "First\r\n"));
  }
}

TEST(Printing, ThePaperShowsWhatWasDrawn) {
  // The bytes of these printers need no substitutes.
  for (const auto& [printer, placement] :
       {std::pair{3, Placement{1, 2}}, {5, {1, 2}}, {7, {2, 2, 100}}, {8, {2, 2, 100}}}) {
    const Pc pc;
    Page page(printer);
    EXPECT_TRUE(page.PrintGraph());
    const Bitmap screen = ScreenPicture();
    EXPECT_FALSE(screen == Bitmap(640, 480));
    EXPECT_TRUE(Shows(ReadBack(printer, pc.Printed()).pictures.at(0), screen, placement))
        << printer;
  }
}

TEST(Printing, EveryPageGetsItsCopiesAndThePrinterOneReset) {
  ChartRun run;
  run.SetSetting(6, "3");
  run.SetValues(
      40, [](int, int) { return 5; }, true);
  run.Define(2, {kPremiums}, {{item::kTitle1, "Second"}});
  const auto [paper, pictures] = Print(run, 99);
  EXPECT_THAT(paper, StartsWith("\033E\033&k3W" + kCompanyLine));
  EXPECT_EQ(Count(paper, "\033E"), 1);
  EXPECT_EQ(Count(paper, "First\r\n\033&v0S"), 3);
  EXPECT_EQ(Count(paper, "Second"), 3);
  EXPECT_EQ(Count(paper, "\f"), 6);
  EXPECT_EQ(pictures.size(), 6u);
}

TEST(Printing, AnEnhancedGraphComesInTwoHalves) {
  ChartRun run;
  run.SetSetting(8, "E");
  const auto [paper, halves] = Print(run, 6, kScreenCga);
  const std::string half = "\033*t80R\033*r1A" + Times(200, "\033*b80W<80>") + "\033*rB";
  EXPECT_THAT(paper, EndsWith("First\r\n" + Blanks(9) + half + half + "\r\n\r\n\f"));
  EXPECT_FALSE(halves.at(0) == halves.at(1));
}

TEST(Printing, TwoGraphsShareAPage) {
  ChartRun run;
  for (const int number : {1, 2, 3}) run.Define(number, {kCashValue}, {{7, "2"}});
  const auto [paper, pictures] = Print(run, 2);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0].size(), 160u);
  EXPECT_EQ(paper.find('\f'), paper.size() - 1);
}

TEST(Printing, OnAHalfPageWhatRunsOffTheScaleStaysClearOfTheLegend) {
  // A half page is drawn 200 rows high, a dot to a pixel. The legend's one row takes the rows 0 to
  // 9: its keys begin in row 1 and its text, of the 8 by 8 font, in row 2. There the page must show
  // what it shows when the values lie well inside the scale. Below, they differ.
  const auto page = [](std::string_view type, double value) {
    ChartRun run;
    run.SetValues(40, [value](int, int) { return value; });
    run.Define(1, {kPremiums, kCashValue},
               {{item::kGraphType, std::string(type)},
                {item::kLegendPos, "T"},
                {item::kPageStyle, "2"},
                {item::kOwnScale, "SPECIFIED"},
                {item::kScaleMin, "0"},
                {item::kScaleMax, "50000"}});
    return Print(run, 6).pictures.at(0);
  };
  for (const std::string_view type : {"L", "B"}) {
    const Dots high = page(type, 90000), low = page(type, 20000);
    std::vector<int> differing;
    for (int y = 0; y < 20; ++y) {
      if (high.at(y) != low.at(y)) differing.push_back(y);
    }
    ASSERT_FALSE(differing.empty()) << type;
    EXPECT_GE(differing.front(), 10) << type;
    EXPECT_NE(InksOf(Dots(low.begin() + 2, low.begin() + 10)), std::set<int>{}) << type;
  }
}

// What the printer makes of the screen as it stands, as one of two graphs on a page.
Dots PrintedHalfPage(int printer) {
  const RasterJob job{.printer = PrinterModelOf(printer), .page_style = PageStyle::kTwoToAPage};
  const auto print = printer == kPrinterLaser ? PrintLaserRaster : PrintBands;
  std::string bytes;
  EXPECT_EQ(print(job, ScreenPicture(), Into(bytes)), PrintStatus::kOk);
  return ReadBack(printer, bytes).pictures.at(0);
}

TEST(Printing, OnAHalfPageALineNearTheTopIsCutUnderTheLegendNotMoved) {
  // On both sheets, 200 rows high for the laser and 160 for the 9-pin printer, the frame reaches
  // from 65 to 575 and begins in row 11, and the legend takes the rows 0 to 9. A line at the top of
  // the scale stands on row 10, one at 49,500 on row 12 of the laser's sheet and on row 11 of the
  // other. From row 10 down the page shows the line where its value puts it, three rows thick with
  // a marker on each row of the graph, as it would with nothing over it; above, what it shows for a
  // line low down. A line off the scale stands on row 10.
  constexpr int kFree = 10, kLast = 40;
  const auto print = [](const Pc& pc, int printer, float value) {
    Page page(printer);
    page.setup.page_style = PageStyle::kTwoToAPage;
    page.setup.scale_max_specified = 50000;
    page.setup.series[0].legend = {"Cash", "Value"};
    page.setup.rows = {{1}, {2}, {3}};
    page.setup.values[1] = {0, value, value, value};
    page.view = {.graph_type = GraphType::kLine, .legend_pos = LegendPos::kTop};
    EXPECT_TRUE(page.PrintGraph());
    return ReadBack(printer, pc.Printed()).pictures.at(0);
  };
  const auto differing = [](const Dots& page, const Dots& other, int first, int last) {
    std::vector<int> rows;
    for (int y = first; y <= last; ++y) {
      if (page.at(y) != other.at(y)) rows.push_back(y);
    }
    return rows;
  };
  const struct {
    int printer;
    float value;
    int centre;
  } kCases[] = {
      {kPrinterLaser, 50000, 10}, {kPrinterLaser, 49500, 12}, {kPrinterLaser, 90000, 10},
      {kPrinter9Pin, 50000, 10},  {kPrinter9Pin, 49500, 11},  {kPrinter9Pin, 90000, 10},
  };
  for (const auto& [printer, value, centre] : kCases) {
    Dots low, unheld;
    {
      const Pc pc;
      low = print(pc, printer, 20000);
      // The screen still has the drawing that was printed. The line is drawn over it here.
      Canvas canvas;
      for (const int shift : {-1, 0, 1}) {
        canvas.DrawLine({65, centre + shift}, {575, centre + shift}, kWhite);
      }
      for (const int x : {65, 320, 575}) DrawMarker(canvas, 1, {x, centre});
      unheld = PrintedHalfPage(printer);
    }
    const Pc pc;
    const Dots high = print(pc, printer, value);
    const std::string name = std::to_string(printer) + ' ' + std::to_string(value);
    EXPECT_EQ(differing(high, low, 0, kFree - 1), std::vector<int>{}) << name;
    EXPECT_EQ(differing(high, unheld, kFree, kLast), std::vector<int>{}) << name;
  }
}

TEST(Printing, TheInkJetGetsItsColoursFromAScreenThatHasNone) {
  ChartRun run(Adapter::kEgaMono);
  run.SetSetting(8, "C");
  run.SetSetting(6, "2");
  const auto [paper, pictures] = Print(run, 9, kScreenEgaMono);
  EXPECT_THAT(paper, HasSubstr("\033&v0S   \033*r4U\033*r1A"));
  EXPECT_THAT(paper, EndsWith("\033*rB\r\n\r\n\f"));
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].size(), 700u);
  EXPECT_THAT(InksOf(pictures[0]), testing::IsSupersetOf({1, 4, 14, 15}));
  EXPECT_EQ(run.Get("LS\\HPDUMP.DAT").size(), 1400u * 80);
}

TEST(Printing, ARibbonGetsALayerForEachSeriesOnThePortOfThePage) {
  ChartRun run;
  run.SetSetting(8, "C");
  run.SetSetting(5, "LPT2:");
  run.Define(1, {kCashValue, kDeathBenefit});
  EXPECT_EQ(Print(run, 8, kScreenFourColour).outline, "");
  const auto [paper, pictures] = ReadBack(8, ReadHostFile(run.root() / "LPT2.PRN"));
  const auto sweep = [](std::string colour) {
    return "\033~C020" + colour + "    \033;1280<5120>\r";
  };
  EXPECT_THAT(paper, EndsWith("\033L07" + Times(25, sweep("4") + sweep("2") + sweep("0") + "\n") +
                              "\r\n\r\n\r\n\f"));
  EXPECT_THAT(InksOf(pictures.at(0)), testing::IsSupersetOf({Ribbon(0), Ribbon(2), Ribbon(4)}));
}

TEST(Printing, TheCharacterChartIsPrintedAsTextEvenInColour) {
  const Pc pc(Adapter::kMda);
  Page page(6, PrintMode::kColour);
  page.view.screen_code = kScreenCharacters;
  EXPECT_TRUE(page.PrintGraph());
  std::string rows;
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column)
      rows += ReadCell({row, column}).character;
    rows += kLineEnd;
  }
  EXPECT_THAT(rows, HasSubstr("##="));
  EXPECT_THAT(pc.Printed(),
              EndsWith(kCompanyLine + "\r\n\r\n" + rows + Blanks(19) + "The end\r\n\r\n\f"));
}

TEST(Printing, ATextPrinterGetsTheTextsOfAGraphicsScreen) {
  ChartRun run;
  EXPECT_THAT(Print(run, 1, kScreenEga).outline, HasSubstr("Benefit"));
}

TEST(Printing, ThePlotterRunsBeforeThePageIsPrinted) {
  ChartRun run;
  run.PutScript("LS\\PLOTTER", "cat PLOTTER.DAT >>SEEN; exit 3");
  run.Define(1, {kCashValue, 17}, {{item::kGraphType, "L"}});
  EXPECT_EQ(Print(run, 15).pictures.size(), 1u);
  EXPECT_EQ(run.Get("LS\\SEEN"), "2,\"L\"\r\n4,1\r\n13,2\r\n");
}

// What the screen says at the end is left for the next program.
TEST(Printing, APrinterThatIsNotReadyCanBeCancelledOrFails) {
  ChartRun run;
  run.SetValues(
      40, [](int, int) { return 5; }, true);
  run.Define(2, {kPremiums});
  std::filesystem::create_directory(run.root() / "LPT1.PRN");
  for (const RequestMode mode : {RequestMode::kPrintGraph, RequestMode::kPrintReport}) {
    run.Begin(mode, 2);
    EXPECT_THAT(ScreenText(), HasSubstr("PRINTER IS NOT READY"));
    run.Press("Esc");
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_THAT(ScreenText(), HasSubstr("PRINTER IS NOT READY"));

    run.Begin(mode, 1);
    run.Type("I");
    EXPECT_THAT(ScreenText(), HasSubstr("CANNOT WRITE TO LPT1:"));
    run.Press("Enter");
    EXPECT_EQ(run.ExitCode(), 0) << "The next definition must not be tried";
    EXPECT_THAT(ScreenText(), HasSubstr("CANNOT WRITE TO LPT1:"));
  }
}

TEST(Printing, EscEjectsThePageAndEndsTheRun) {
  Pc pc;
  Page page(6);
  page.settings.copies = 2;
  pc.Press("Enter Enter Esc");
  EXPECT_FALSE(page.PrintGraph());
  EXPECT_THAT(ReadBack(6, pc.Printed()).outline,
              EndsWith("\033*r1A" + Times(2, "\033*b80W<80>") + "\033*rB\f\033E"));
  EXPECT_EQ(ScreenText({9, 26, 1, 27}), "PRINTING TERMINATED BY USER\n");
  EXPECT_FALSE(page.progress.automatic);
}

TEST(Printing, EscInAHeadingStopsAReport) {
  Pc pc;
  pc.Put("FONT1.FNT", kBlockFont);
  Page page(2);
  page.setup.titles = {"One", "Two"};
  page.settings.title_styles[0].size = 1;
  pc.Press("Esc");
  EXPECT_FALSE(
      PrintReport({page.settings, page.data, page.setup, kTestDate}, page.view, page.progress));
  EXPECT_EQ(pc.Printed(), "\033@" + kCompanyLine + "\f\033@");
}

TEST(Printing, EscDuringTheLayersCostsOnlyTheGraph) {
  Pc pc;
  // A key is looked for after each of the 60 bands of a layer.
  pc.Type(Repeat('x', 70));
  pc.Press("Esc");
  pc.Start([] { return Page(5, PrintMode::kColour).PrintGraph() ? 0 : 1; });
  EXPECT_EQ(ScreenText({12, 21, 2, 25}),
            "PRINTING HALTED BY [ESC] \n"
            "PRESS ANY KEY TO CONTINUE\n");
  pc.Press("Enter");
  EXPECT_EQ(pc.ExitCode(), 1) << "The halt is said on the screen";
  EXPECT_EQ(pc.Printed(), "\033@" + kCompanyLine + "\r\n\r\n" + Blanks(19) + "The end\r\n\r\n\f");
}

}  // namespace
}  // namespace zarpo::charts
