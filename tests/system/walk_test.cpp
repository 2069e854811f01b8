// The sample installation as an agent meets it, with the real host and the real programs.
#include "tests/support/pc.h"
#include "tests/support/scripted_run.h"

namespace zarpo::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::StartsWith;

// One session from the logo to the exit question. The age of 42 typed here decides what is checked
// below in the cover, the text export and the size of the client file.
TEST(Walk, FromTheLogoToAPrintedGraphAndOut) {
  const DrivesFolder drives;
  drives.InstallSample();
  const ScriptedRun run = RunScript(drives, R"(
screen logo
key Enter
screen menu
key Enter Enter
type Alex
key Enter
type Morgan
key Enter
type 42
key F8
type B
screen cover
key Esc
# Print, and export three times.
type CA
type FA
key Enter
type FB
key Enter
type FC
key Enter Enter
type D
picture graph
key F5
screen report
key Esc
type E
screen back
key F10
screen exit
type Y
)");
  // Y at the exit question ends the session, hence 0; the tests below stop inside a program and
  // expect it to be still waiting.
  ASSERT_EQ(run.status, 0) << run.error_output;
  EXPECT_EQ(run.error_output, "");
  EXPECT_THAT(run.captures.at("logo"), HasSubstr("Quorvelandine Illustration System"));
  EXPECT_THAT(run.captures.at("menu"), HasSubstr("F10=Exit"));
  EXPECT_THAT(run.captures.at("cover"),
              AllOf(ContainsRegex("Last name: +Morgan"), ContainsRegex("Issue age: +42")));
  // A PNG file says here that it is 640 by 480.
  EXPECT_EQ(run.captures.at("graph").substr(16, 8), std::string("\0\0\2\x80\0\0\1\xE0", 8));
  EXPECT_THAT(run.captures.at("report"), AllOf(HasSubstr("Alex Morgan"), HasSubstr("250,000")));
  EXPECT_THAT(run.captures.at("back"), HasSubstr("PRINT/DISPLAY MENU"));
  EXPECT_THAT(run.captures.at("exit"), HasSubstr("Are You sure (Y/N)?"));

  // This is PCL: ESC E resets the printer, and ESC *b80W sends a raster row of 80 bytes, which is
  // 640 dots, the width of the graph's picture.
  EXPECT_THAT(drives.Printed(), AllOf(StartsWith("\033E"), HasSubstr("PAGE  5 OF 5 "),
                                      HasSubstr("fictitious"), HasSubstr("\033*b80W")));
  EXPECT_THAT(drives.Get("CURRENT.DIF"), StartsWith("TABLE\r\n0,1\r\n"));
  EXPECT_THAT(drives.Get("CURRENT.TXT"), HasSubstr("\r\n    1  43     2,700 "));
  // For age 42 this is 160 + 22 x 58 = 1,436 bytes, so another age in the script needs another
  // size.
  EXPECT_EQ(drives.Get("VORDEX\\CLIENT.ADV").size(), 160 + 22 * (100 - 42));
}

TEST(Walk, TermRatesAreUnpackedAndClearedAway) {
  const DrivesFolder drives;
  drives.InstallSample();
  const ScriptedRun run = RunScript(drives, R"(
key Right Enter Enter F8
type A
key PgDn PgDn PgDn
screen table
key Esc Esc Up
type 2
key F8
screen menu
type A
key PgDn
screen quotation
)",
                                    {"KZSHELL"});
  ASSERT_EQ(run.status, kStatusStillWaiting) << run.error_output;
  // 250 x 81.07 and the fee of 60: Makeham's law at age 79, with its force raised by half.
  EXPECT_THAT(run.captures.at("table"), ContainsRegex(" 45  80 +20,328 "));
  EXPECT_THAT(run.captures.at("menu"), HasSubstr("A - Display the report"));
  EXPECT_THAT(run.captures.at("quotation"), ContainsRegex("in force: +\\$250,000.00"));
  // Neither rate file may be left on the drives, while the work file must be there with exactly
  // 450,000 bytes.
  EXPECT_FALSE(drives.Has("rfdata\\LEVEL20.DB1") || drives.Has("rfdata\\LEVEL20.DB2"));
  EXPECT_EQ(drives.Get("rfdata\\ratework.db").size(), 450000);
}

// The proposal menu, and the value table after it, as a way through the graph program leaves them.
struct Return {
  std::string menu, table, printed;
};

// The graph keys must end back at the proposal menu, because the script goes on to capture it and
// types A for the table. They carry no line end of their own at the close, as one is added here.
Return ReturnFrom(std::string_view adapter, std::string_view graph_keys) {
  const DrivesFolder drives;
  drives.InstallSample();
  const std::string script =
      "key Enter Enter F8\n" + std::string(graph_keys) + "\nscreen menu\ntype A\nscreen table\n";
  const ScriptedRun run = RunScript(drives, script, {"--adapter", std::string(adapter), "KZSHELL"});
  // A fatal assertion cannot be used in a function that returns a value, so a failed run goes on
  // to the captures, where at() throws if a screen was never reached.
  EXPECT_EQ(run.status, kStatusStillWaiting) << run.error_output;
  return {run.captures.at("menu"), run.captures.at("table"), drives.Printed()};
}

// The text adapter draws its chart on the text screen, which the next program draws over.
TEST(Walk, PrintingLeavesAsCleanAScreenAsEscDoes) {
  for (const char* adapter : {"text", "vga"}) {
    const Return shown = ReturnFrom(adapter, "type D\nkey Esc");
    // These two stop the test before the comparisons below, which two equally wrong screens would
    // pass.
    ASSERT_THAT(shown.menu, HasSubstr("PRINT/DISPLAY MENU")) << adapter;
    ASSERT_THAT(shown.table, HasSubstr("250,000")) << adapter;
    // A graph printed at once, the graph shown, and the tabular report shown.
    for (const char* keys : {"type E", "type D\nkey F6", "type D\nkey F5 F6"}) {
      const Return printed = ReturnFrom(adapter, keys);
      // Shows that the keys did print; without it, a run that printed nothing could still match
      // the screens.
      EXPECT_THAT(printed.printed, HasSubstr("QUORVELANDINE INSURANCE COMPANY"))
          << adapter << ", " << keys;
      // The whole screen is compared, so a single character left over from the graph or report
      // fails.
      EXPECT_EQ(printed.menu, shown.menu) << adapter << ", " << keys;
      EXPECT_EQ(printed.table, shown.table) << adapter << ", " << keys;
    }
  }
}

// The printer is a file in a folder that the test does not create. The warning is met twice, on
// printing from the menu and from the shown graph, and one Esc after the second must lead back to
// the menu.
TEST(Walk, APrinterThatIsNotReadyIsStillReported) {
  const DrivesFolder drives;
  drives.InstallSample();
  const ScriptedRun run = RunScript(
      drives, R"(
key Enter Enter F8
type E
screen printing
key Esc
type D
key F6
screen printing-shown
key Esc
screen menu
)",
      {"--adapter", "text", "--printer", drives.root() / "missing" / "LPT1.PRN", "KZSHELL"});
  ASSERT_EQ(run.status, kStatusStillWaiting) << run.error_output;
  for (const char* screen : {"printing", "printing-shown"}) {
    EXPECT_THAT(run.captures.at(screen), HasSubstr("WARNING:  PRINTER IS NOT READY.")) << screen;
  }
  EXPECT_THAT(run.captures.at("menu"), HasSubstr("PRINT/DISPLAY MENU"));
}

TEST(Walk, ANewClientShowsNothingOfTheLastOne) {
  const auto print_after = [](const std::string& first_client) {
    const DrivesFolder drives;
    drives.InstallSample();
    // The two Downs pass over the name fields and only the age is typed, so a name kept from an
    // earlier client would reach the printout.
    const std::string second_client = "key Enter Enter Down Down\ntype 70\nkey F8\ntype CA\n";
    EXPECT_EQ(RunScript(drives, first_client + second_client, {"KZSHELL"}).status,
              kStatusStillWaiting);
    return drives.Printed();
  };
  const std::string alone = print_after("");
  // Makes sure the reference printout is really that of the second client before another is
  // compared with it.
  EXPECT_THAT(alone, HasSubstr("Issue age:         70"));
  // The first client gets a name and is then left for the menu, where the second script begins.
  // The printouts must be equal throughout, not merely free of the name.
  EXPECT_EQ(print_after("key Enter Enter\ntype Bartholomew\nkey F8 Esc Alt-F1\n"), alone);
}

}  // namespace
}  // namespace zarpo::test
