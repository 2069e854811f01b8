/*
 * Runs whole calculations over small rule files and checks results, exit codes, messages and the
 * screen. A test writes the .CTL files as raw bytes or builds them with StepWriter and Install,
 * sets variables in the block, calls Calculate and reads the results from the same block. Where a
 * calculation stops at a message, Calculate yields no value, and the exit code can be read only
 * after a key press. One test runs the step machine directly, to look at the number display.
 */
#include "calc/boxes.h"
#include "calc/step_machine.h"
#include "tests/calc/product.h"

namespace zarpo::test {
namespace {

using namespace sample;
using namespace std::string_literals;
using Calculation = Product;

TEST_F(Calculation, ReadsTheStoredBytesAndPutsTheScreenBack) {
  // RealVars 1 = 2.5, CharVars 2 = "Fx" and IntVars 3 = 1, and then a partial record.
  pc.Put("UL.PDF\\CONSTANT.CTL",
         "\2\0\1\0\0\0\0\0\0\0\4\x40R"
         "\3\0\2\0Fx......C"
         "\1\0\3\0\1\0......I"
         "\1\0"s);
  // IntVars 4 = IntVars 3, which takes step 2 out.
  pc.Put("UL.PDF\\FORMRULE.CTL", "\7\0\x9F\1\0\1\3\0\0\0\4\0"s);
  pc.Put("UL.PDF\\MLIBINDX.CTL", "\1\0\2\0\0\0"s);
  // ResultVars 5 = RealVars 1 - rate value 1, and a step that would divide by zero.
  pc.Put("UL.PDF\\MLIBDATA.CTL", std::string(14, '?') +
                                     "-\2\x32\x28\1\0\1\0\5\0\2\0\7\0"
                                     "/\2\2\2\0\0\0\0\0\0\0\0\7\0"
                                     "..."s);
  // The screen gets a pattern and the cursor an odd place, so that the comparison after the run
  // notices a cell or cursor that was not put back.
  FillRect(kWholeScreen, {'x', 0x1E});
  CursorMove({3, 4});
  const ScreenImage before = ScreenSave();

  EXPECT_EQ(Calculate(), 0);
  EXPECT_EQ(block.result_vars[5], 2.5 - 42);
  EXPECT_EQ(block.char_vars[2], (CharCell{'F', 'x'}));
  EXPECT_EQ(block.int_vars[4], 1);
  EXPECT_EQ(ScreenSave(), before);
  EXPECT_FALSE(pc.Has("loadcon.err"));
}

// Without the waiver, year 1 gives 104 - 10 = 94, grown to 103; year 2 gives 103 + 100 - 10 = 193,
// held at 150; year 3 gives 150 - 145 - 10 = -5, which jumps to "lapsed" before the column is
// filled. So the column ends at year 2 and the result is 3.
TEST_F(Calculation, RunsLoopsSubroutinesAndRuleBlocksAsWritten) {
  constexpr AmountVar kFund = RateValue(10), kFee = RateValue(11), kDeposits = InputTable(1);
  constexpr WordVar kYear = WorkWord(1), kFeeWaived = CharVar(1);
  StepWriter steps;
  steps.Constant(kFee, 10);
  // Column 2 takes its values from the fund, so each FillColumns call stores the fund of that
  // year.
  steps.Constant(ColumnSource(1, 2), kFund.operand.index);
  // The power is the square root of 1.21, so the fund grows by a tenth and is rounded to a whole
  // number.
  steps.Subroutine("grow", [&] { steps.Set(kFund, Round(kFund * Power(1.21, 0.5), 0)); });
  steps.For(kYear, 1, 5, [&] {
    steps.Set(kFund, kFund + kDeposits[kYear]);
    steps.SkipWhen(kFeeWaived == 'Y', [&] { steps.Set(kFund, kFund - kFee); });
    steps.If(
        kYear == 1, [&] { steps.Call("grow"); }, [&] { steps.AtMost(kFund, 150); });
    steps.If(kFund < 0 && kYear > 1, [&] { steps.GoTo("lapsed"); });
    steps.FillColumns(kYear);
  });
  steps.Stop();
  steps.Label("lapsed");
  steps.Set(ResultVar(1), ToAmount(kYear));
  Install(steps);
  block.input_tables[1] = {0, 104, 100, -145};

  EXPECT_EQ(Calculate(), 0);
  EXPECT_EQ(block.column_values[2], (YearRow{0, 103, 150}));
  EXPECT_EQ(block.result_vars[1], 3);

  block.char_vars[1] = {'Y'};
  // The block keeps its values between runs, so the 3 from the first run is cleared. With the fee
  // waived, year 1 gives 104 grown to 114 and year 3 leaves 5, the loop runs to its end, and Stop
  // must keep the steps after "lapsed" from setting the result.
  block.result_vars[1] = 0;
  EXPECT_EQ(Calculate(), 0);
  EXPECT_EQ(block.column_values[2], (YearRow{0, 114, 150, 5, 5, 5}));
  EXPECT_EQ(block.result_vars[1], 0);
}

TEST_F(Calculation, ShowsItsProgressInTheColoursOfTheSettings) {
  // The missing file ends the run with code 5 while the progress box is still up, so the box can
  // be examined.
  pc.Remove("UL.PDF\\RATEFILE.CTL");
  FillRect(kWholeScreen, {'.', 0x1E});
  EXPECT_EQ(Calculate(), 5);
  EXPECT_EQ(ScreenText({.row = 10, .column = 27, .rows = 5, .columns = 28}),
            ".╔════════════════════════╗.\n"
            ".║     Loading Rates      ║.\n"
            ".║          ***           ║.\n"
            ".╚════════════════════════╝.\n"
            "............................\n");
  // The box covers rows 10 to 13 and columns 28 to 53. Its shadow, attribute 7, lies one row down
  // and one column to the right, so the corner cells at (10, 54) and (14, 28) keep the background.
  // The stars have 241, which is 113 with the blink bit of 128 added.
  const std::pair<Position, int> cells[] = {{{11, 30}, 113}, {{12, 39}, 241},  {{10, 54}, 0x1E},
                                            {{11, 54}, 7},   {{14, 28}, 0x1E}, {{14, 29}, 7},
                                            {{14, 54}, 7}};
  for (const auto& [at, attribute] : cells) EXPECT_EQ(ReadCell(at).attribute, attribute);

  ScreenConfig config = BuiltInScreenConfig();
  config.monitor_type = MonitorType::kMonochrome;
  // At 60 bytes the settings are accepted and give the monochrome colour; one byte less is a read
  // error, and the built-in colours are used.
  for (const auto& [size, attribute] : {std::pair{60, 15}, {59, 113}}) {
    pc.Put(kScreenConfigFile, EncodeScreenConfig(config).substr(0, size));
    Calculate();
    EXPECT_EQ(ReadCell({11, 30}).attribute, attribute);
  }
  pc.Remove(kScreenConfigFile);
  Calculate();
  EXPECT_EQ(pc.Output(),
            "Error reading SCRN.CFG"
            "Can't open file SCRN.CFG for reading....Used default screen setup...");
}

TEST_F(Calculation, StepsShowANumberOverTheStars) {
  StepWriter steps;
  steps.Display(65535);
  pc.Start([&] {
    const calc::BoxColours colours{.progress = 113};
    calc::ShowBusyMark(colours);
    calc::WorkTables work;
    work.words[kFirstOwnWord] = 65535;
    // The callback takes a signed 16-bit number, so the word 65535 is shown as -1.
    const auto display = [&](std::int16_t number) { calc::ShowNumber(number, colours); };
    return RunMsteps(BuildCcdTable(block, work), steps.Definitions().steps, {.display = display})
        .has_value();
  });
  EXPECT_EQ(pc.ExitCode(), 0);
  EXPECT_EQ(ScreenText({.row = 12, .column = 30, .rows = 1, .columns = 12}), "          -1\n");
  // This is the place of the first star, which now has the steady colour without the blink bit.
  EXPECT_EQ(ReadCell({12, 39}).attribute, 113);
}

TEST_F(Calculation, AFileThatIsMissingOrUnreadableHasItsExitCode) {
  // The numbers are the exit codes for a file that cannot be read and for one that is missing, in
  // that order.
  for (const auto& [name, unreadable, missing] : {std::tuple{"RATEFILE", 6, 5},
                                                  {"CONSTANT", 4, 2},
                                                  {"MLIBDATA", 2, 2},
                                                  {"FORMRULE", 2, 2},
                                                  {"MLIBINDX", 2, 2}}) {
    const std::string path = "UL.PDF\\"s + name + ".CTL", bytes = pc.Get(path);
    pc.Remove(path);
    EXPECT_EQ(Calculate(), missing) << name;
    // A directory under the file's name can be found but not read as a file.
    std::filesystem::create_directory(pc.Path(path));
    EXPECT_EQ(Calculate(), unreadable) << name;
    // The file is put back so that the next round fails because of its own file alone.
    pc.Put(path, bytes);
  }
  pc.StartProgram("KZCALC.EXE", {"0000", "0000", "UL"});
  EXPECT_EQ(pc.ExitCode(), 255);
}

TEST_F(Calculation, AFaultInAStepOrAConstantWaitsWithItsMessage) {
  const std::pair<AmountFormula, const char*> cases[] = {
      {1 / RealVar(1), "ERROR: Divide by zero: "},
      {Power(-1, 2), "ERROR: Cannot raise a number to a negative power: "},
      {RealVar(101), "UL.PDF\\MLIBDATA.CTL, record 1: no such table or element"}};
  for (const auto& [formula, message] : cases) {
    StepWriter steps;
    steps.Set(ResultVar(1), formula);
    // A fault in a step ends with exit code 13, while a fault in a constant, further down, ends
    // with 3.
    Install(steps);
    ExpectFailure(message, 13);
  }
  pc.Put("UL.PDF\\CONSTANT.CTL",
         "\1\0\x64\0........I"
         "\1\0\x64\0........R"s);
  ExpectFailure("UL.PDF\\CONSTANT.CTL, record 1: no such table or element", 3);
  // An unknown type letter ends the run at once: Calculate itself returns 3, with no key press in
  // between.
  pc.Put("UL.PDF\\CONSTANT.CTL", "\1\0\1\0........X"s);
  EXPECT_EQ(Calculate(), 3);
}

TEST_F(Calculation, APowerWithNoFiniteResultIsNotCalledNegative) {
  // The first power is beyond the range of a double, and the second divides by zero. Neither has a
  // negative base, so the message about negative numbers would mislead.
  for (const AmountFormula& formula : {Power(10, 400), Power(0, -1.5)}) {
    StepWriter steps;
    steps.Set(ResultVar(1), formula);
    Install(steps);
    ASSERT_EQ(Calculate(), std::nullopt);
    const std::string line =
        "ERROR: UL.PDF\\MLIBDATA.CTL, record 1: the power has no finite result";
    // The message is padded to the full 80 columns, and the row below it must be blank.
    EXPECT_EQ(ScreenText({.row = 0, .column = 0, .rows = 2, .columns = 80}),
              line + std::string(80 - line.size(), ' ') + "\n" + std::string(80, ' ') + "\n");
    pc.Press("Enter");
    EXPECT_EQ(pc.ExitCode(), 13);
  }
}

}  // namespace
}  // namespace zarpo::test
