/*
 * Types the export choices of the proposal menu and compares the files byte for byte. The first
 * tests cover the spreadsheet, text and analysis files, including cancelled, refused and oversized
 * exports. GraphHandOff replaces the graph program by a script, so the files passed to it and its
 * exit code can be checked. Most cases change the shared block or the options before Start,
 * because the program works from those.
 */
#include "common/bytes.h"
#include "platform/drives.h"
#include "sample/formats/dos_text.h"
#include "tests/proposal/fixture.h"

namespace zarpo::test {
namespace {

using namespace std::string_literals;
using sample::DosText;
using ProposalExports = ProposalTest;

std::string Nuls(int count) { return Repeat('\0', count); }

TEST_F(ProposalExports, AWholeDifFile) {
  // Column 2 is unmarked, which leaves three vectors: year, age and column 1.
  block.column_map[1][2] = 0;
  block.column_values[1] = {0, -0.5};
  // A double quote cannot stand inside a text; an apostrophe in its place would be taken for a
  // prefix that marks a text and be dropped when it comes first.
  std::ranges::copy(std::string_view(R"( "Cash")"), block.column_headings[3][1].begin());
  // Index 3 is the dot in " No.1", so both heading lines now hold a double quote, which the file
  // shows as a backquote.
  block.column_headings[4][1][3] = '"';
  Start("fa\r");
  // Bars stand for line ends and apostrophes for double quotes until they are replaced below. The
  // six tuples are four heading lines and years 1 and 2, although only year 1 has a value. Year 1
  // goes with age 70 here, where the printed table shows 71.
  std::string expected =
      "TABLE|0,1|''|VECTORS|0,3|''|TUPLES|0,6|''|DATA|0,0|''|"
      "-1,0|BOT|1,0|' '|1,0|' '|1,0|' '|"
      "-1,0|BOT|1,0|' '|1,0|' '|1,0|' '|"
      "-1,0|BOT|1,0|' '|1,0|' '|1,0|'`Cash`'|"
      "-1,0|BOT|1,0|'Year'|1,0|'Age'|1,0|'No`1'|"
      "-1,0|BOT|0,1|V|0,70|V|0,-.5|V|"
      "-1,0|BOT|0,2|V|0,71|V|0,0|V|"
      "-1,0|EOD|";
  std::ranges::replace(expected, '|', '\n');
  std::ranges::replace(expected, '\'', '"');
  EXPECT_EQ(pc.Get("CURRENT.DIF"), DosText(expected));
}

TEST_F(ProposalExports, AWholeTextTableOnADiskette) {
  block.int_vars[4] = 2;
  SetOptions(R"("N","Y","Y","ALL","Y","Y")");
  // The old file is longer than the new one, so any bytes left from it would show in the
  // comparison.
  pc.Put("A:\\OUT.TXT", "an older and much longer file" + Blanks(500));
  // The name ends at the blank, so the word after it is ignored. A name on drive A brings up the
  // request for a diskette first.
  Start("fba:OUT.TXT copy\r");
  EXPECT_EQ(ScreenRow(22, 18), "PLEASE INSERT DISKETTE IN DRIVE A AND PRESS ENTER");
  pc.Press("Enter");
  EXPECT_EQ(pc.Get("A:\\OUT.TXT"),
            "                              \r\n"
            "                              \r\n"
            "               Cash      Cash \r\n"
            " Year Age      No.1      No.2 \r\n"
            "              E.O.Y     E.O.Y \r\n"
            " 1993  72     $1002     $2002 \r\n"
            " 1994  73     $1003     $2003 \r\n");

  pc.Type(kQuickTable);
  EXPECT_THAT(pc.Get("QUICK.OUT"), HasSubstr(" ---- --- --------- --------- \r\n"));
}

TEST_F(ProposalExports, ACancelledOrFailedExportWritesNothing) {
  Start(kExportText);
  pc.Press("Esc");
  pc.Type("fbNOWHERE\\X.TXT\r");
  EXPECT_THAT(ScreenText(), HasSubstr("CANNOT WRITE NOWHERE\\X.TXT"));
  // The blank dismisses the error message, and the letters after it open the export again, this
  // time to be left with F10.
  pc.Type(" fb");
  pc.Press("F10");
  EXPECT_EQ(block.nav_code(), NAV_EXIT);
  EXPECT_FALSE(pc.Has("CURRENT.TXT"));
}

TEST_F(ProposalExports, AWholeAnalysisFile) {
  SetColumns(7, 3);
  block.int_vars[4] = 3;
  block.char_vars[25] = {'p', 0};
  block.real_vars[9] = 1.2346;
  // Numbers are stored with the low byte first: 46 is age 70, A0 86 01 is 100,000, and D3 04 is
  // 1235, which is 1.2346 times 1000, rounded.
  const std::string header = "T" + Nuls(73) + "\0\0\x0E\0\0\0\0"s + " Ann Lee" + Nuls(28) +
                             "\x46\0"s + "FEMALE\0\0PERFERRED\0\0"s + "\xA0\x86\x01\0"s +
                             "\xD3\x04\0\0"s + " " + Nuls(11) + "\x01\0"s;
  // Column c holds 1000 c + 3 in year 3, so 4003 comes from column 4. Default columns 1 and 2 lead
  // to columns 4 and 6, while 30, which is beyond the seven columns, leads to 3 and 4.
  for (const auto& [default_column, first, third, fourth] :
       {std::tuple(1, 1003, 4003, 6003), {2, 0, 4003, 6003}, {30, 1003, 3003, 4003}}) {
    block.int_vars[3] = static_cast<std::int16_t>(default_column);
    Start("fc\rlee\r");
    EXPECT_EQ(
        pc.Get("VORDEX\\LEE.ADV"),
        header + ByteWriter().I16(3).I32(first).I32(0).I32(third).I32(fourth).I32(third).bytes());
  }

  const std::string before = pc.Get("VORDEX\\LEE.ADV");
  // This is 2 to the power of 31, one more than a signed 32-bit number can hold. The export has to
  // stop before it touches the file already there.
  block.column_values[1][3] = 2147483648.0;
  Start("fc\r\r");
  EXPECT_THAT(ScreenText(), HasSubstr("TOO LARGE"));
  EXPECT_EQ(pc.Get("VORDEX\\LEE.ADV"), before);
}

TEST_F(ProposalExports, TheAnalysisFileStaysInItsDirectory) {
  Start("fcq\r");
  EXPECT_THAT(ScreenText(), HasSubstr("INVALID DRIVE, PRESS ESC"));
  pc.Type(" c..\\X\r");
  EXPECT_THAT(ScreenText(), HasSubstr("INVALID NAME, PRESS ESC"));
  pc.Press("Esc");
  EXPECT_THAT(ScreenText(), HasSubstr("PRINT/DISPLAY MENU"));
  EXPECT_FALSE(pc.Has("X.ADV"));

  // Drive c was accepted above; with this file gone from VORDEX it is refused too.
  pc.Remove("VORDEX\\README.TXT");
  pc.Type("fccX\r");
  EXPECT_THAT(ScreenText(), HasSubstr("INVALID DRIVE"));
}

class GraphHandOff : public ProposalTest {
 protected:
  GraphHandOff() {
    pc.Remove("LS");
    pc.PutScript("LS\\CHARTPR.EXE", "exit 42");
    pc.Put("LS\\DRIVE.GRA", "DEFS\r\n");
    // The name follows the product's graph number, 2. The 32 in the first line matches the 32
    // texts that follow.
    pc.Put("LS\\DEFS\\REPORT2.GRA", "2,32\r\n3,7\r\n" + Times(32, "x\r\n"));
    pc.Put("LS\\COLSTAT.GRA", "0123456789");
  }
};

TEST_F(GraphHandOff, WritesEveryFileAndBecomesTheGraphProgram) {
  block.int_vars[1] = 90;
  block.int_vars[4] = 12;
  block.column_values[2][1] = -0.5;
  SetText(1, "\"Al\"");
  Start(kPrintGraph);
  // The exit code is the script's, so the proposal program gave way to it and did not return to
  // its menu.
  EXPECT_EQ(pc.ExitCode(), 42);
  EXPECT_EQ(pc.Get("LS\\CHARTPR.TXT"), "4,2,\"\\ZARPO,KZPRINT\",-2\r\n");
  // Bytes 6 and 7 are overwritten with the printer's code and the rest of the file is kept.
  EXPECT_EQ(pc.Get("LS\\COLSTAT.GRA"), "012345\2\0"s + "89");
  // Three years have values and seven rows of zeros bring the table up to ten. Double quotes in
  // the client's name turn into apostrophes, since double quotes enclose the texts here.
  EXPECT_EQ(pc.Get("LS\\BRIDGE"), R"("",2,10,"'Al' Lee",90,"T","","Dana Hartwell","","","","")"
                                  "\r\n 1001 ,-.5 \r\n 1002 , 2002 \r\n 1003 , 2003 \r\n" +
                                      Times(7, " 0 , 0 \r\n"));
  // The starting year 12 goes into the 31st of the 32 texts as Y12.
  EXPECT_EQ(pc.Get("LS\\DEFS\\REPORT2.GRA"),
            "2,32\r\n 3 , 7 ," + Times(30, "\"x\",") + R"("Y12","x",)");
}

TEST_F(GraphHandOff, TranslatesThePrinterAndKeepsToTwelveColumns) {
  SetColumns(19, 1);
  for (const auto& [type, code] : {std::pair(1, 6), {2, 9}, {4, 2}, {5, 3}, {6, 7}, {7, 0}}) {
    // Going back first keeps each start independent of the directory in which the previous run
    // ended.
    ASSERT_FALSE(Failed(ChangeDirectory("\\ZARPO")));
    SetPrinter(static_cast<PrinterType>(type), PrintMode::kStandard);
    Start(kShowGraph);
    EXPECT_EQ(pc.Get("LS\\COLSTAT.GRA")[6], code);
  }
  // Column 12 is followed by the line end, although 19 columns are marked.
  EXPECT_THAT(pc.Get("LS\\BRIDGE"), HasSubstr(", 11001 , 12001 \r\n"));
}

TEST_F(GraphHandOff, AFailureComesBackToTheMenuInTheInstallation) {
  // The files stay removed from one round to the next, and the message must name the one removed
  // last. The list therefore has to run against the order in which the program looks for them.
  for (const char* file : {"LS\\CHARTPR.EXE", "LS\\DEFS\\REPORT2.GRA", "LS\\DRIVE.GRA", "LS"}) {
    pc.Remove(file);
    Start(kShowGraph);
    EXPECT_THAT(ScreenText(), HasSubstr(" "s + file + " "));
    pc.Press("Enter");
    EXPECT_THAT(ScreenText(), HasSubstr("PRINT/DISPLAY MENU"));
    EXPECT_EQ(CurrentDirectory(), "C:\\ZARPO");
  }
}

TEST_F(GraphHandOff, IsRefusedForASpinwriterOrCustomColumns) {
  SetPrinter(PrinterType::kSpinwriter, PrintMode::kStandard);
  Start(kPrintGraph);
  EXPECT_THAT(ScreenText(), HasSubstr("GRAPHICS NOT AVAILABLE WITH NEC SPINWRITER"));

  // This must be set before SetPrinter, which writes the whole configuration to its file.
  config.custom_columns = 1;
  SetPrinter(PrinterType::kEpson, PrintMode::kStandard);
  for (const std::string_view item : {kShowGraph, kPrintGraph, kExportAnalysis}) {
    Start(item);
    EXPECT_EQ(ScreenText({.row = 9, .column = 19, .rows = 4, .columns = 53}),
              "╔═══════════════════════════════════════════════════╗\n"
              "║   OPTION NOT AVAILABLE WITH CUSTOMIZED COLUMNS    ║\n"
              "║            PRESS ANY KEY TO CONTINUE              ║\n"
              "╚═══════════════════════════════════════════════════╝\n");
  }
  EXPECT_FALSE(pc.Has("LS\\CHARTPR.TXT"));
}

}  // namespace
}  // namespace zarpo::test
