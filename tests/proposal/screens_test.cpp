#include "proposal/kzprint.h"
#include "proposal/screens/field_editor.h"
#include "tests/proposal/fixture.h"

namespace zarpo::test {
namespace {

using namespace proposal;
using ProposalScreens = ProposalTest;

TEST_F(ProposalScreens, ASubmenuOpensOverTheMenu) {
  Start("3");
  EXPECT_EQ(ScreenText({.row = 3, .column = 20, .rows = 14, .columns = 43}),
            "██████████PRINT/DISPLAY MENU██████████     \n"
            "█                                    █     \n"
            "█  A - Display the value table       █     \n"
            "█  B ████████PRINT THE PROPOSAL...█████████\n"
            "█  C █                                    █\n"
            "█  D █  A - Complete proposal             █\n"
            "█  E █  B - Value pages only              █\n"
            "█  F █  C - Closing page only             █\n"
            "█  G █                                    █\n"
            "█  H █                                    █\n"
            "█    █                                    █\n"
            "██████                                    █\n"
            "     █                                    █\n"
            "     ██████████████████████████████████████\n");
  pc.Press("Esc");
  EXPECT_EQ(ScreenRow(17), "");
  pc.Press("Esc");
  EXPECT_EQ(pc.ExitCode(), 0);
  EXPECT_EQ(block.nav_code(), NAV_NONE);
}

TEST_F(ProposalScreens, TheBarStopsAtBothEndsAndStrayKeysDoNothing) {
  config.monitor_type = MonitorType::kMonochrome;
  SetPrinter(PrinterType::kEpson, PrintMode::kStandard);
  Start("90z");
  for (const auto& [keys, row] :
       {std::pair("Up Alt-F1", 6), {"Down Right", 8}, {"Left", 7}, {"Home", 6}, {"End Down", 13}}) {
    pc.Press(keys);
    for (int i = 6; i <= 13; ++i) EXPECT_EQ(AttributeAt(i, 57), i == row ? 0x70 : 0x07) << keys;
  }
  pc.Press("Enter");
  EXPECT_EQ(block.nav_code(), NAV_NONE);
}

TEST_F(ProposalScreens, AFunctionKeyEndsTheProgramFromAnyScreenIfItMay) {
  for (const std::string_view screen : {{}, kQuickTable, kShowProposal, kOptions, kExportDif}) {
    block.nav_code() = NAV_PRINT;
    Start(screen);
    pc.Press("F5");
    EXPECT_EQ(pc.TakeBeeps(), screen.empty() ? 2 : 1);
    pc.Type(screen);
    pc.Press("F9");
    EXPECT_EQ(block.nav_code(), NAV_FILEKIT) << screen;
  }
}

TEST_F(ProposalScreens, ReadsTheKeysAsAnEditorShowsThem) {
  std::string keys =
      "\xEF\xBB\xBF"
      "F1\t\t  1\n";
  for (int key = 2; key <= 10; ++key) keys += key == 5 ? "F5\n" : Format("F%d\t\t  1\n", key);
  pc.Put(kFKeyFile, keys);
  Start("");
  pc.Press("F5");
  EXPECT_EQ(pc.TakeBeeps(), 2);
  pc.Press("F1");
  EXPECT_EQ(pc.ExitCode(), 0);
  EXPECT_EQ(block.nav_code(), NAV_SCREENS);
}

// Only a function key travels on, as the NavCode of the program that it may end.
TEST(ExitKeys, EscAndTheFunctionKeysEndAScreen) {
  for (const auto& [key, ends, nav_code] : {std::tuple(kKeyEsc, true, NAV_NONE),
                                            {kKeyF1, true, NAV_SCREENS},
                                            {kKeyF9, true, NAV_FILEKIT},
                                            {kKeyF10, true, NAV_EXIT},
                                            {kKeyEnter, false, NAV_NONE},
                                            {Key{'a'}, false, NAV_NONE},
                                            {kKeyShiftF1, false, NAV_NONE},
                                            {kKeyAltF1, false, NAV_NONE}}) {
    EXPECT_EQ(EndsScreen(key), ends) << key;
    EXPECT_EQ(static_cast<bool>(ExitKeyOf(key)), nav_code != NAV_NONE) << key;
    EXPECT_EQ(NavCodeOf(ExitKeyOf(key)), nav_code) << key;
  }
}

TEST_F(ProposalScreens, TheTableScrollsUnderItsHeadings) {
  SetColumns(9, 30);
  Start(kQuickTable);
  EXPECT_EQ(ScreenRow(1), " Use the up/down arrow keys to scroll, press [ESC] to exit");
  EXPECT_EQ(ScreenRow(2), "╒" + Times(26, "═") + "Display the value table" + Times(29, "═") + "╕");
  for (const auto& [keys, heading, first_row] :
       {std::tuple("Up Left", "Year Age      No.1", "   1  71     1,001"),
        {"Down", "Year Age      No.1", "   2  72     1,002"},
        {"PgDn Down Right", "    No.1      No.2", "   1,016     2,016"},
        {"Up Right Right", "    No.2      No.3", "   2,015     3,015"},
        {"PgUp Left Left", "Year Age      No.1", "   1  71     1,001"}}) {
    pc.Press(keys);
    EXPECT_EQ(ScreenRow(6, 2, 18), heading) << keys;
    EXPECT_EQ(ScreenRow(8, 2, 18), first_row) << keys;
  }
  EXPECT_EQ(AttributeAt(7, 2), 0x0E);
  EXPECT_EQ(AttributeAt(8, 2), 0x07);
}

TEST_F(ProposalScreens, TheProposalIsReadPageByPage) {
  SetColumns(2, 11);  // The second page has 22 lines.
  Start(kPrintAll);
  pc.Type(kShowProposal);
  EXPECT_EQ(ScreenRow(7), "│" + Times(78, "═") + "│");
  for (const auto& [keys, status] : {std::pair("Up PgUp Right", "PAGE: 1 LINE: 1"),
                                     {"Down", "PAGE: 2 LINE: 1"},
                                     {"Down Down", "PAGE: 2 LINE: 3"},
                                     {"Down", "PAGE: 3 LINE: 1"},
                                     {"PgDn Down", "PAGE: 3 LINE: 1"},
                                     {"Up Down", "PAGE: 2 LINE: 2"},
                                     {"PgUp", "PAGE: 1 LINE: 1"}}) {
    pc.Press(keys);
    EXPECT_EQ(ScreenRow(1, 61), status) << keys;
  }
}

TEST_F(ProposalScreens, OptionsAreSavedAndTakeEffectAtOnce) {
  SetColumns(2, 30);
  Start("gny\t20\r");
  pc.Press("End Up Esc");
  EXPECT_EQ(pc.Get("GLOBAL.JXR"),
            " 8 \r\n"
            R"("N","Y","N","20","Y","N","C","CLIENT",)");
  pc.Type(kQuickTable);
  EXPECT_THAT(pc.Get("QUICK.OUT"), testing::EndsWith("  20  90     $1020     $2020 \r\n"));

  pc.Type("\033g\r\r\rall");
  pc.Press("Home Up");
  pc.Type(kQuickTable);
  EXPECT_THAT(pc.Get("QUICK.OUT"), testing::EndsWith("  30 100     $1030     $2030 \r\n"));

  std::filesystem::permissions(pc.Path("GLOBAL.JXR"), std::filesystem::perms::owner_read);
  pc.Type("\033gy\033");
  EXPECT_THAT(ScreenText(), HasSubstr("CANNOT WRITE GLOBAL.JXR"));
}

TEST_F(ProposalScreens, AMissingControlVariableIsReportedOnAClearScreen) {
  pc.Remove("T.PDF\\ZOVECN2.CTL");
  pc.Remove("T.PDF\\ZOVECN4.CTL");
  Start();
  EXPECT_EQ(ScreenRow(1), "T.PDF\\ZOVECN2.CTL does not exist.  Date Selection Variable");
  EXPECT_EQ(ScreenRow(2), "has not been entered.  Press any key to end.");
  pc.Press("Enter");
  EXPECT_EQ(block.nav_code(), NAV_BACK);
}

TEST_F(ProposalScreens, AFileThatIsNeededToStartIsNamed) {
  for (const char* file :
       {"T.PDF\\ZOVE07.CTL", "SYSCTL\\KZSYS.KFM", "TEXT.JXR", "GLOBAL.JXR", "FIELDS.JXR"}) {
    const std::string bytes = pc.Get(file);
    pc.Put(file, bytes.substr(0, bytes.size() / 2));
    Start();
    EXPECT_THAT(ScreenText(), HasSubstr(Format("DAMAGED FILE %s", file)));
    pc.Remove(file);
    block.nav_code() = NAV_PRINT;
    Start();
    EXPECT_THAT(ScreenText(), HasSubstr(Format("CANNOT READ %s", file)));
    pc.Press("Enter");
    EXPECT_EQ(block.nav_code(), NAV_BACK);
    pc.Put(file, bytes);
  }
}

TEST_F(ProposalScreens, MissingSettingsGiveWayToBuiltInOnes) {
  pc.Remove(kScreenConfigFile);
  pc.Remove("SYSCTL\\KZSYS.CFG");
  Start(kPrintClosing);
  EXPECT_EQ(AttributeAt(6, 22), 0x70);
  EXPECT_THAT(pc.Printed(), testing::StartsWith("\033ETOP"));
  EXPECT_FALSE(pc.Has(kScreenConfigFile) || pc.Has("SYSCTL\\KZSYS.CFG"));
}

TEST(FieldEditor, KeepsDropsOrReplacesTheValue) {
  Pc pc;
  for (const auto& [type, typed, result] : {std::tuple(' ', "\r", "OLD"),
                                            {' ', "\b\r", ""},
                                            {' ', "x\b\r", "OLD"},
                                            {' ', "a\"\032cd", "a'cd"},
                                            {'I', "-a12\r", "12"},
                                            {'R', "-1x.5", "-1.5"},
                                            {'T', "5%x\r", "5x"},
                                            {'Y', "25\r", "Y25"},
                                            {'Y', "a60\r", "A60"},
                                            {'Y', "a5\r", "A35"},
                                            {'Y', "y0\r", "Y99"},
                                            {'Y', "150\r", "Y99"}}) {
    std::string value = "OLD";
    pc.Type(typed);
    const LineField field{.width = 4, .type = static_cast<FieldType>(type), .youngest_age = 35};
    EXPECT_EQ(EditField(field, value), kKeyEnter);
    EXPECT_EQ(value, result);
    EXPECT_EQ(ScreenRow(1), result);
  }
}

TEST(FieldEditor, EndsOnTabOrOnSidewaysKeys) {
  Pc pc;
  std::string value = "TOO LONG";
  pc.Press("Left Del Alt-F1 Tab Tab Left");
  EXPECT_EQ(EditField({.width = 4}, value), kKeyTab);
  EXPECT_EQ(EditField({.width = 4, .keys = FieldKeys::kSidewaysKeysEnd}, value), kKeyLeft);
  EXPECT_EQ(value, "");
}

}  // namespace
}  // namespace zarpo::test
