/*
 * Works through the setup screens by keys: the questions of a first run, then the agent, monitor
 * and printer screens. Each test compares the screen with what has reached the files or the link,
 * because the screens save at different moments: the monitor at once, the agent before the exit
 * question, the printer on Alt-F1. The printer tests also compare the whole list file, since a
 * save may change only its marks.
 */
#include "tests/frontend/menu/menu_fixture.h"

namespace zarpo::test {
namespace {

// An empty agent record and a printer not yet chosen are what bring up the first-run questions.
void MakeFresh(MenuPc& pc) {
  pc.Put(kAgentFile, EncodeAgentRecord({}));
  pc.PutConfig([](ScreenConfig& config) { config.printer_type = PrinterType::kNotChosen; });
}

TEST(FirstRun, AsksForTheAgentAndThenForThePrinter) {
  MenuPc pc;
  MakeFresh(pc);
  pc.StartMenu();
  // The question waits for a letter, and takes no notice of Enter or Esc, not even with a beep.
  pc.Press("Enter Esc");
  EXPECT_THAT(ScreenText(), HasSubstr("You have not entered your AGENT information"));
  EXPECT_EQ(pc.TakeBeeps(), 0);
  pc.Type("n");
  EXPECT_THAT(ScreenText(), HasSubstr("The default printer setup is HP-Laserjet in"));
  // The default is saved as soon as the question appears, before it is answered.
  EXPECT_EQ(pc.SavedConfig().printer_type, PrinterType::kLaserJet);
  EXPECT_EQ(pc.SavedConfig().print_mode, PrintMode::kStandard);
  pc.Type("Y");
  EXPECT_THAT(ScreenText(), HasSubstr("PRINTER SETUP"));
  pc.Press("Esc");
  EXPECT_THAT(ScreenText(), HasSubstr("WholeLife"));
}

TEST(FirstRun, EndsAtOnceOnAConfirmedExitAndAsksNothingWithoutAnAgentFile) {
  MenuPc pc;
  MakeFresh(pc);
  pc.StartMenu();
  pc.Type("y");
  pc.Press("F10");
  pc.Type("y");
  EXPECT_EQ(pc.ExitCode(), EXIT_QUIT);
  // The exit came from the agent screen, so the printer question was not reached and its default
  // not saved.
  EXPECT_EQ(pc.SavedConfig().printer_type, PrinterType::kNotChosen);

  // The printer is still not chosen, yet without an agent file the menu opens directly.
  pc.Remove(kAgentFile);
  pc.StartMenu();
  EXPECT_THAT(ScreenText(), HasSubstr("WholeLife"));
}

TEST(AgentScreen, SavesWhatWasTypedBeforeItAsksToExit) {
  MenuPc pc;
  pc.StartMenu();
  pc.Type("sa");
  // In the order of the screen, with first name before last. The empty text passes over the second
  // address line.
  for (const char* text :
       {"ann", "moss", "1 Elm St", "", "troy", "ny", "12180-1234", "5185550100"}) {
    pc.Type(text);
    pc.Press("Enter");
  }
  pc.Type("b2");
  EXPECT_EQ(pc.BottomRow(), "Enter phone extension as it should appear on illustration");
  pc.Press("F10");
  // The file has the last name first and stores zip code and phone as bare digits. Names get a
  // capital, and state and extension become capitals.
  EXPECT_EQ(pc.Get(kAgentFile), FitLeft("Moss", 32) + FitLeft("Ann", 32) + FitLeft("1 Elm St", 64) +
                                    FitLeft("Troy", 21) + "NY1218012345185550100B2  ");
  EXPECT_EQ(pc.SavedConfig().agent_state, 'N' * 256 + 'Y');

  // Declining the exit returns to the screen, where the digits are shown with their punctuation
  // again.
  pc.Type("n");
  EXPECT_EQ(ScreenText({14, 13, 5, 50}),
            "        City :Troy                    State :NY   \n"
            "                                                  \n"
            "    Zip Code :12180-1234                          \n"
            "                                                  \n"
            "       Phone :(518)555-0100             Ext :B2   \n");
  pc.Press("PgDn");
  EXPECT_THAT(ScreenText(), Not(HasSubstr("AGENT INFORMATION")));
}

TEST(MonitorScreen, SwitchesAtOnceAndPublishesOnLeaving) {
  MenuPc pc;
  pc.StartMenu();
  // S and M lead to the monitor screen; x is no monitor type and causes the one beep.
  pc.Type("smx");
  EXPECT_EQ(pc.TakeBeeps(), 1);
  EXPECT_EQ(ScreenText({8, 27, 1, 24}), "Monitor Type: Color     \n");
  pc.Type("m");
  EXPECT_EQ(ScreenText({8, 27, 1, 24}), "Monitor Type: Monochrome\n");
  EXPECT_EQ(ReadCell({8, 27}).attribute, 0x0F);
  // Saved at the key press, while the shared colour table follows when the screen is left.
  EXPECT_EQ(pc.SavedConfig().monitor_type, MonitorType::kMonochrome);
  pc.Press("Esc");
  EXPECT_EQ(pc.link.attr_table.monitor_type, MonitorType::kMonochrome);
}

TEST(PrinterScreen, PicksAPrinterWithOneOfItsModes) {
  MenuPc pc;
  pc.StartMenu();
  pc.Type("sp");
  // The list opens on its first printer, not on the chosen one, so Down reaches Daisy, whose only
  // mode is S.
  pc.Press("Enter Down Enter");
  EXPECT_EQ(ScreenText({15, 55, 3, 22}),
            "╔═ Printing Options ═╗\n"
            "║A - Standard        ║\n"
            "╚════════════════════╝\n");
  EXPECT_EQ(pc.BottomRow(), "Standard (10 pitch, 8.5 x 11\" paper)");
  pc.Press("Esc");
  // The description goes by the printer's type, 5, and not by the name in the list.
  EXPECT_EQ(pc.BottomRow(), "HP PaintJet models (regular, XL)");
  pc.Type("a");
  // Leaving the modes and then the list drops the choice of Laser.
  pc.Press("Esc Esc");
  EXPECT_EQ(ScreenText({8, 37, 1, 5}), "Daisy\n");

  pc.Press("Enter");
  // The first c picks the third printer, Matrix, and the second its third mode, W.
  pc.Type("cc");
  EXPECT_EQ(ScreenText({8, 37, 1, 20}), "Matrix          Wide\n");
  pc.Press("Alt-F1");
  EXPECT_EQ(pc.SavedConfig().printer_type, PrinterType::kEpson);
  EXPECT_EQ(pc.SavedConfig().print_mode, PrintMode::kWide);
  // Saving moves the mark from Daisy to Matrix and leaves the other bytes as they were.
  EXPECT_EQ(pc.Get(kPrinterFile),
            "Laser          01CS 0\r\n"
            "Daisy           5 S 0\r\n"
            "Matrix         3 CSW1\r\n");
}

TEST(PrinterScreen, ReadsAListEditedByHandLineByLineAndChangesOnlyItsMarks) {
  MenuPc pc;
  // The list mixes line ends, has a tab, a blank after a mark, lines without a mark, one that is
  // no printer, and a last line without an end.
  pc.Put(kPrinterFile,
         "\xEF\xBB\xBF"
         "Laser          01CS 0\r\n"
         "Daisy           5 S 1 \n"
         "no printer\r\n"
         "Wheel          05 S\r\n"
         "Tabbed\t       07CS\t\r\n"
         "Matrix         3 CSW0");
  pc.StartMenu();
  pc.Type("sp");
  EXPECT_EQ(ScreenText({8, 37, 1, 5}), "Daisy\n");
  pc.Press("Enter");
  EXPECT_EQ(ScreenText({9, 44, 7, 21}),
            "╔═ Printer Options ═╗\n"
            "║A - Laser          ║\n"
            "║B - Daisy          ║\n"
            "║C - Wheel          ║\n"
            "║D - Tabbed         ║\n"
            "║E - Matrix         ║\n"
            "╚═══════════════════╝\n");
  // Letters count the printers shown, not the lines: Tabbed is fourth in the list but fifth in the
  // file.
  pc.Type("d");
  EXPECT_EQ(ScreenText({15, 55, 3, 22}),
            "╔═ Printing Options ═╗\n"
            "║A - Condensed       ║\n"
            "║B - Standard        ║\n");
  pc.Type("b");
  pc.Press("Alt-F1");
  EXPECT_EQ(pc.SavedConfig().printer_type, PrinterType{7});
  EXPECT_EQ(pc.SavedConfig().print_mode, PrintMode::kStandard);
  // Marks go to shown column 20. Wheel gets one where it had none, and Tabbed's lands before its
  // last tab, which stays. Line ends, blanks and the skipped line are kept.
  EXPECT_EQ(pc.Get(kPrinterFile),
            "\xEF\xBB\xBF"
            "Laser          01CS 0\r\n"
            "Daisy           5 S 0 \n"
            "no printer\r\n"
            "Wheel          05 S 0\r\n"
            "Tabbed\t       07CS 1\t\r\n"
            "Matrix         3 CSW0");
  EXPECT_EQ(pc.Log(),
            "Skipped line 3 of SYSCTL\\PRINTER.CTL: it ends before the printer's type....");
}

TEST(PrinterScreen, SavesNothingOnEscOrF10OrFromAnEmptyList) {
  // The first two cases pick a printer and a mode but leave without Alt-F1. In the third no line
  // can be read, so even Alt-F1 has nothing to save.
  const struct {
    const char *file, *keys;
  } cases[] = {{MenuPc::kPrinters, "Enter Enter Enter Esc"},
               {MenuPc::kPrinters, "Enter Enter Enter F10"},
               {"not a line", "Enter Down Enter Esc Alt-F1"}};
  for (const auto& [file, keys] : cases) {
    MenuPc pc;
    pc.Put(kPrinterFile, file);
    const std::string before = pc.Get(kScreenConfigFile);
    pc.StartMenu();
    pc.Type("sp");
    pc.Press(keys);
    EXPECT_THAT(ScreenText(), Not(HasSubstr("PRINTER SETUP")));
    EXPECT_EQ(pc.Get(kScreenConfigFile), before) << keys;
    EXPECT_EQ(pc.Get(kPrinterFile), file) << keys;
  }
}

TEST(PrinterScreen, OffersTwentyPrintersAndKeepsTheRestInTheFile) {
  // Builds the whole file with the mark on one printer, so that the expected result is the same
  // list with another number.
  const auto list = [](int chosen) {
    std::string lines;
    for (int i = 1; i <= 22; ++i) lines += Format("Model %-9d%02d   %d\r\n", i, i, i == chosen);
    return lines;
  };
  MenuPc pc;
  pc.Put(kPrinterFile, list(22));
  pc.StartMenu();
  pc.Type("sp");
  pc.Press("Enter End Enter Alt-F1");
  // The mark on number 22 is cleared although that printer isn't offered; otherwise two would be
  // marked. End stops at number 20.
  EXPECT_EQ(pc.Get(kPrinterFile), list(20));
  EXPECT_THAT(pc.Log(), HasSubstr("first 20"));
}

}  // namespace
}  // namespace zarpo::test
