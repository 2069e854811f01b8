/*
 * Checks the chart viewer at two levels: the ViewKeys tests pass single keys to DispatchKey and
 * look at the changed ViewState, while the ChartViewer tests run the program and judge it by its
 * screen, printout and exit code. Such a run is prepared first with files, definitions and
 * settings, then started, and then fed with keys. Text screens are read with ScreenText and drawn
 * graphs with GraphRow, so a test has to know which of the two is showing.
 */
#include "charts/viewer/view_keys.h"
#include "common/text.h"
#include "platform/graphics.h"
#include "tests/charts/chart_run.h"

namespace zarpo::test {
namespace {

using namespace charts;
using enum RequestMode;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// A row of the characters on a graph.
std::string GraphRow(int row) {
  std::string text;
  for (int column = 0; column < kScreenColumns; ++column) {
    text += Canvas().ReadCharacter({row, column});
  }
  return text;
}

// Reads the left part of screen row 14, the first table row beneath the headings, which holds the
// year and the age.
std::string TopRowOfTable() { return std::string(Trim(ScreenText({14, 1, 1, 18}), " \n")); }

TEST(ViewKeys, ArrowsWrapInSinglePrecision) {
  const auto turn = [](Key key, float View::*angle, float start) {
    ViewState state;
    state.view.*angle = start;
    std::vector<float> seen;
    // A key that does not ask for a redraw ends the loop, and the list then comes out too short
    // for the comparison.
    while (seen.size() < 4 && DispatchKey(key, PageStyle::kHalf, state) == NextStep::kRedraw) {
      seen.push_back(state.view.*angle);
    }
    return seen;
  };
  const auto near = [](std::vector<float> values) { return Pointwise(FloatNear(1e-5), values); };
  // Going down, the tilt returns to 0.15 after 0.3 and leaves out 0.35, although going up wraps
  // from 0.1 to 0.35. The two directions are not mirror images.
  EXPECT_THAT(turn(kKeyDown, &View::tilt, 0.15f), near({0.2, 0.25, 0.3, 0.15}));
  EXPECT_THAT(turn(kKeyUp, &View::tilt, 0.15f), near({0.1, 0.35, 0.3, 0.25}));
  // Rotation moves by 0.15: after 0.8 it starts again at 0.15, and in the other direction 0.2 is
  // followed by 0.85.
  EXPECT_THAT(turn(kKeyRight, &View::rotation, 0.5f), near({0.65, 0.8, 0.15, 0.3}));
  EXPECT_THAT(turn(kKeyLeft, &View::rotation, 0.5f), near({0.35, 0.2, 0.85, 0.7}));
}

TEST(ViewKeys, FunctionKeysAndLetters) {
  ViewState state{.view = {.legend_pos = LegendPos::kNone, .scale_left = false}};
  const auto press = [&](Key key) { return DispatchKey(key, PageStyle::kHalf, state); };
  for (const Key key : {kKeyF9, kKeyF3, kKeyF4, Key{'p'}}) EXPECT_EQ(press(key), NextStep::kRedraw);
  const View& view = state.view;
  EXPECT_EQ(std::tie(view.legend_pos, view.scale_left, view.three_d, view.graph_type),
            std::tuple(LegendPos::kLeft, true, true, GraphType::kPie));
  EXPECT_FALSE(view.painted_background) << "it takes colour";

  std::vector<RequestMode> modes;
  // The mode carries over from key to key, so the order counts: F6 prints whatever was chosen
  // before it, the graph after F7 and the report after F5. F1 leaves the mode as it is.
  for (const Key key : {kKeyF5, kKeyF1, kKeyF7, kKeyF6, kKeyF5, kKeyF6}) {
    press(key);
    modes.push_back(state.mode);
  }
  EXPECT_THAT(modes, ElementsAre(kShowReport, kShowReport, kShowGraph, kPrintGraph, kShowReport,
                                 kPrintReport));

  // A key without a meaning of its own, such as X or 0, ends the viewer just as Esc does.
  for (const Key key : {Key{'X'}, kKeyEsc, kKeyAltF1, Key{0}})
    EXPECT_EQ(press(key), NextStep::kEnd);
  EXPECT_EQ(press(kKeyDel), NextStep::kNextGraph);
  // In an automatic run even B, otherwise the key for a bar graph, moves on to the next graph.
  state.progress.automatic = true;
  EXPECT_EQ(press('B'), NextStep::kNextGraph);
}

TEST(ChartViewer, ReportScrollsWithinItsRows) {
  ChartRun run;
  run.PutFile("GENERAL.HD", "  For {064}\r\n");
  // The 25 rows are more than the ten that fit in the frame, so the report has to scroll.
  run.Define(1, {kPremiums, kCashValue, kDeathBenefit}, {{25, "One"}, {26, "Two"}, {32, "25"}});
  run.Begin(kShowReport);
  EXPECT_EQ(ScreenText({0, 0, 15, 80}),
            " Press the arrow keys, PgUp, PgDn, Home, End to scroll; ESC to exit             \n"
            "╒══════════════════════════════════════════════════════════════════════════════╕\n"
            "│                       QUORVELANDINE INSURANCE COMPANY                        │\n"
            "│                                     One                                      │\n"
            "│                                     Two                                      │\n"
            "│  For Pat Doe                                                                 │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                             Annual             Cash            Death         │\n"
            "│          Year Age          Premium            Value          Benefit         │\n"
            "│          ---- ---    -------------    -------------    -------------         │\n"
            "│            1   40            1,000              900           50,000         │\n");
  // In text mode attributes 0x1E is yellow on blue, for the title, and 0x17 is light grey on blue,
  // for the note below it.
  EXPECT_EQ(ReadCell({4, 39}).attribute, 0x1E);
  EXPECT_EQ(ReadCell({5, 39}).attribute, 0x17);

  // Each entry goes on from where the last one stopped. A page is ten rows, but the second PgDn
  // stops at 16, so that years 16 to 25 fill the frame. Left and Right move one row like Up and
  // Down, Enter moves nothing, and PgUp from the end gives 16 - 10 = 6.
  for (const auto& [keys, top] : {std::pair{"Up", "1   40"},
                                  {"PgDn", "11   50"},
                                  {"PgDn", "16   55"},
                                  {"Left Enter", "15   54"},
                                  {"Home Right", "2   41"},
                                  {"End PgUp", "6   45"}}) {
    run.Press(keys);
    EXPECT_EQ(TopRowOfTable(), top) << keys;
  }
  run.Press("Esc");
  EXPECT_EQ(run.ExitCode(), 0);
}

TEST(ChartViewer, ShortReportPassesItsKeyOnButNoCursorKey) {
  ChartRun run;
  // A second definition is there to turn to, so the exit after PgDn shows that the key closed the
  // report and was not passed on as a request for the next graph.
  run.Define(2, {kPremiums});
  run.Begin(kShowReport);
  EXPECT_THAT(ScreenText(), HasSubstr("Press any key to exit report"));
  // The letter closes the report and is then obeyed as well, which brings up the line graph.
  run.Type("l");
  EXPECT_EQ(CurrentVideoMode(), VideoMode::k640x480x16);
  run.Press("F5 PgDn");
  EXPECT_EQ(run.ExitCode(), 0);
}

TEST(ChartViewer, HelpComesBetweenTwoDrawings) {
  ChartRun run;
  run.Begin(kShowGraph);
  run.Press("F1");
  EXPECT_EQ(ScreenText({4, 11, 16, 56}),
            "╒═══════════════ G R A P H    H E L P ═════════════════╕\n"
            "│                                                      │\n"
            "│ F1   help (this screen)          A   Area graph      │\n"
            "│ F2   2-D graph                   B   Bar graph       │\n"
            "│ F3   3-D graph                   H   Histogram       │\n"
            "│ F4   toggle background color     L   Line graph      │\n"
            "│ F5   toggle report/graph         M   Mixed graph     │\n"
            "│ F6   print graph/report          O   Overlaping bars │\n"
            "│ F9   move legend (left,          P   Pie chart       │\n"
            "│      right, top, bottom)        ↑ ↓  tilt 3-D        │\n"
            "│ ESC  return to system          ◄- -► rotate 3-D      │\n"
            "│                                                      │\n"
            "│                                                      │\n"
            "│              Press any key to continue               │\n"
            "│                                                      │\n"
            "└──────────────────────────────────────────────────────┘\n");
  // Row 20 lies just beneath the box, which covers rows 4 to 19. It is black on blue at column 12
  // and plain grey on black at column 68, beyond the right edge.
  EXPECT_EQ(ReadCell({20, 12}).attribute, 0x10);
  EXPECT_EQ(ReadCell({20, 68}).attribute, 0x07);
  // Esc closes the help only; the graph is drawn again and the program goes on.
  run.Press("Esc");
  EXPECT_THAT(GraphRow(0), HasSubstr("First"));
}

TEST(ChartViewer, PromptAvoidsTheLegendAndTakesTurnsWithTheTitle) {
  ChartRun run;
  run.SetSetting(55, "B");
  run.Define(1, {kPremiums}, {{5, "Top"}, {25, "A title that is longer than the field for it"}});
  run.Begin(kShowGraph);
  EXPECT_EQ(GraphRow(29).find("A title"), 20);
  // The blanks at both ends are part of the hint, as it has to cover the title that stood in the
  // same place.
  const std::string hint = "  PRESS [F1] FOR HELP, [ESC] TO EXIT        ";
  // Title and hint change places with time, so the screen is polled for up to 500 x 50 ms, or 25
  // seconds. If the hint never comes, the check below fails and shows what was there instead.
  for (int i = 0; i < 500 && GraphRow(29).substr(20, hint.size()) != hint; ++i) {
    Delay(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(GraphRow(29).substr(20, hint.size()), hint);
}

TEST(ChartViewer, PagesThroughDefinitionsThatInheritMissingItems) {
  ChartRun run;
  run.Define(2, {kPremiums}, {{25, "Second"}});
  run.Define(3, {});
  // Takes the place of the definition's file with one that has no title, so the title must come
  // from the definition before it.
  run.PutFile("REPORT3.GRA", "1,1\r\n21,3-D");
  run.Begin(kShowGraph, 2);
  run.Press("PgUp");
  EXPECT_THAT(GraphRow(0), HasSubstr("First"));
  // From the first definition each of the two keys moves on by one, to the third, which shows the
  // title "Second" of its predecessor. One more PgDn has nothing left to show and ends the
  // program.
  run.Press("End PgDn");
  EXPECT_THAT(GraphRow(0), HasSubstr("Second"));
  run.Press("PgDn");
  EXPECT_EQ(run.ExitCode(), 0);
  EXPECT_EQ(CurrentVideoMode(), VideoMode::kText);
}

TEST(ChartViewer, ComparesTwoIllustrations) {
  ChartRun run;
  run.SetDevice(DeviceRecord::kExitMode, 2);
  run.PutFile("GLOBAL.GRA", "2,2-D,B");
  run.PutFile("FILE123.TMP", "P,I,C,A,98\n0,0,0,0,1,0\n1,2,3,4,111,6\n");
  run.PutFile("FILE456.TMP", "P,I,C,A,98\n0,0,0,0,1,0\n1,2,3,4,222,6\n");
  // The request is written out by hand because it names two columns to compare, 9 and 34.
  run.PutFile(kGraphRequestFile, EncodeGraphRequest({kShowReport, 1, "", {{9, 34}}}));
  run.StartProgram("CHARTPR.EXE");
  // Year 1 and age 98 are followed by the value of each illustration, and each " +" in the pattern
  // stands for a run of blanks.
  EXPECT_THAT(ScreenText(), testing::ContainsRegex("1   98 +111 +222"));
}

TEST(ChartViewer, PrintingGoesOnToFillAPageOrWhenAutomatic) {
  // A half-page graph is printed alone, style "2" goes on to a second graph to fill its page, and
  // an automatic run prints all three definitions on a page each.
  for (const auto& [style, automatic, graphs, pages] :
       {std::tuple{"H", false, 1, 1}, {"2", false, 2, 1}, {"H", true, 3, 3}}) {
    ChartRun run;
    run.SetDevice(DeviceRecord::kScreenCode, kScreenCharacters);
    run.SetValues(
        40, [](int, int year) { return year; }, automatic);
    // Each title is a single tilde, so the tildes in the printout count the graphs, as the form
    // feeds count the pages.
    for (const int number : {1, 2, 3}) run.Define(number, {kPremiums}, {{7, style}, {25, "~"}});
    run.Begin(kPrintGraph);
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_EQ(std::ranges::count(run.Printed(), '~'), graphs) << style;
    EXPECT_EQ(std::ranges::count(run.Printed(), '\f'), pages) << style;
  }
}

TEST(ChartViewer, ReturnCommands) {
  // A comma separates the directory to change to from the program to start; without it the program
  // runs in LS. Blanks part the arguments and a semicolon does not. The command "..\BACK" passes
  // on its exit code 7 in exit mode 2 but not in mode 0, though it runs in both.
  const std::tuple<std::string, int, int, std::string> cases[] = {
      {"\\ZARPO,BACK a;b  c", 0, 7, "ZARPO a;b|c\n"},
      {"\\ZARPO\\BACK x", 0, 7, "LS x|\n"},
      {"..\\BACK x", 0, 0, "LS x|\n"},
      {"..\\BACK x", 2, 7, "LS x|\n"},
      {"NO", 0, 0, ""}};
  for (const auto& [command, exit_mode, exit_code, output] : cases) {
    ChartRun run;
    // Prints the last part of its current directory and its first two arguments, with a bar
    // between them to show where they were split.
    run.PutScript("BACK.EXE", R"(echo "${PWD##*/} $1|$2"; exit 7)");
    run.SetDevice(DeviceRecord::kExitMode, exit_mode);
    run.Define(1, {});
    run.Begin(kShowGraph, 1, command);
    EXPECT_EQ(run.ExitCode(), exit_code) << command;
    EXPECT_EQ(run.Output(), output) << command;
  }
}

TEST(ChartViewer, ABadFileIsNamedOnTheWayBack) {
  for (const std::string name : {"GLOBAL.PFG", "COLOR.TXT", "COLSTAT.GRA", "BRIDGE.", "REPORT1.GRA",
                                 "REPORT.CNT", "DESCRIBE.TXT"}) {
    ChartRun run;
    run.PutScript("BACK.EXE", "exit 7");
    // Replaces one file at a time with a lone "1", which is too short for each of them.
    run.PutFile(name, "1");
    run.Begin(kShowGraph, 1, "\\ZARPO,BACK");
    EXPECT_THAT(ScreenText(), HasSubstr(name + " is incomplete or damaged."));
    run.Press("Enter");
    // The message holds up the return only until a key is pressed; the return command still runs,
    // and its exit code 7 is passed on.
    EXPECT_EQ(run.ExitCode(), 7) << name;
  }
}

TEST(ChartViewer, TroubleWithALaterDefinitionIsReadable) {
  ChartRun run;
  run.Define(2, {kPremiums}, {{30, "YES"}, {74, "gone"}});
  // Definition 4 is there although 3 is not, so the gap is reported as a missing file. The viewer
  // then goes to the return command and not on to definition 4.
  run.Define(4, {kPremiums});
  run.Begin(kShowGraph, 1, "\\ZARPO,NOBODY");
  // One PgDn leads to each entry. The empty text stands for the graph of definition 2, drawn after
  // its warning: any screen contains an empty text, so only the video mode is tested there.
  for (const char* text : {"WARNING: GONE not found", "", "REPORT3.GRA was not found.",
                           "\\ZARPO,NOBODY cannot be started."}) {
    run.Press("PgDn");
    EXPECT_EQ(CurrentVideoMode() == VideoMode::kText, *text != 0);
    EXPECT_THAT(ScreenText(), HasSubstr(text));
  }
  run.Press("Enter");
  EXPECT_EQ(run.ExitCode(), 1);
}

TEST(ChartViewer, EverySampleDefinitionOpensWithoutAMessage) {
  ChartRun run;
  // Has to be read before the directory is removed. The sample is installed into an empty place,
  // and this file is then put back over it.
  const std::string bridge = run.Get("LS\\BRIDGE");
  std::filesystem::remove_all(run.Path("LS"));
  run.InstallSample();
  run.PutFile(kBridgeFile, bridge);
  run.Begin(kShowGraph);
  int graphs = 0;
  for (; !run.ExitCode(); ++graphs) {
    // A message would appear in text mode, so this stops at the first one and shows its wording,
    // where PgDn would otherwise page past it.
    ASSERT_EQ(CurrentVideoMode(), VideoMode::k640x480x16) << ScreenText();
    run.Press("PgDn");
  }
  // Without the count, a run that ended early would pass unnoticed.
  EXPECT_EQ(graphs, 10);
}

}  // namespace
}  // namespace zarpo::test
