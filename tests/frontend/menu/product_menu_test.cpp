/*
 * Runs the product menu as a program on a small set of files, sends it keys and checks the screen,
 * the exit code, the shared link and the log. A product's exit code is 100 plus the place of its
 * line in the product file, counted from zero, and its name is left in the link. Most tests start
 * from the same files and replace or remove some before StartMenu, since the program reads them as
 * it starts. The later tests cover damaged or absent files, the choice of colours and the sample
 * files.
 */
#include "tests/frontend/menu/menu_fixture.h"

namespace zarpo::test {
namespace {

using testing::ElementsAre;

TEST(ProductMenu, ShowsTheCategoriesAndLeavesTheChoiceForTheShell) {
  MenuPc pc;
  // Filled with a visible character, so the comparison below holds only if the menu writes the
  // ending zero too.
  pc.link.product_name.fill('?');
  pc.StartMenu();
  pc.Press("Right Down Down");
  EXPECT_EQ(ScreenText({0, 0, 6, 41}),
            " WholeLife Term        Setup   F10=Exit  \n"
            "▓▓▓▓▓▓▓▓▓▓▓╔═══════════════╗▓▓▓▓▓▓▓▓▓▓▓▓▓\n"
            "▓▓▓▓▓▓▓▓▓▓▓║Ten            ║░▓▓▓▓▓▓▓▓▓▓▓▓\n"
            "▓▓▓▓▓▓▓▓▓▓▓║Twenty         ║░▓▓▓▓▓▓▓▓▓▓▓▓\n"
            "▓▓▓▓▓▓▓▓▓▓▓╚═══════════════╝░▓▓▓▓▓▓▓▓▓▓▓▓\n"
            "▓▓▓▓▓▓▓▓▓▓▓▓░░░░░░░░░░░░░░░░░▓▓▓▓▓▓▓▓▓▓▓▓\n");
  EXPECT_EQ(pc.BottomRow(), "Twenty years");
  // The ^ in Whole^Life marks L as the letter to press, and it has a colour of its own.
  EXPECT_EQ(ReadCell({0, 6}), (Cell{'L', 0x3E}));
  EXPECT_EQ(ReadCell({3, 12}), (Cell{'T', 0x71}));

  pc.Press("Enter");
  // T20 stands on the third line of the file, so its code is 100 + 2, though it is the second
  // product of its category.
  EXPECT_EQ(pc.ExitCode(), 102);
  EXPECT_STREQ(pc.link.product_name.data(), "T20");
  // The letters CA, with C in the high byte.
  EXPECT_EQ(pc.link.screen_config.agent_state, 0x4341);
  EXPECT_THAT(ScreenText(), HasSubstr("WholeLife"));
  EXPECT_EQ(pc.Log(), "");
}

TEST(ProductMenu, FollowsTheKeys) {
  // Letters are typed after the keys and work in either case. Left from the first category wraps
  // to the exit entry, and Up or Down wraps inside a list: after End, Down reaches Ten again,
  // which is 100. No exit code means that the menu is still waiting.
  const struct {
    const char *keys, *letters;
    std::optional<int> exit_code;
  } cases[] = {
      {"Esc Esc", "lO", 101},
      {"Enter Right", "w", 102},
      {"Right Enter Up Enter", "", 102},
      {"Right Enter End Down Enter", "", 100},
      {"Right Enter Esc", " t", std::nullopt},
      {"Enter Left Right Enter", "", 101},
      {"End Home Enter Enter", "", 101},
      {"Left Enter", "y", EXIT_QUIT},
      {"Enter F10", "nXY", EXIT_QUIT},
  };
  for (const auto& [keys, letters, exit_code] : cases) {
    MenuPc pc;
    pc.StartMenu();
    pc.Press(keys);
    pc.Type(letters);
    EXPECT_EQ(pc.ExitCode(), exit_code) << keys << ' ' << letters;
  }
}

TEST(ProductMenu, CopesWithOverfullLists) {
  MenuPc pc;
  std::string categories, products = ProductRow("10", "ORPHAN", "Orphan");
  // Eleven categories are one more than the bar takes. Category 10 is dropped, so the product
  // ORPHAN that belongs to it has no known category.
  for (int i = 0; i < 11; ++i) categories += Format("%02dCategory%02d.\r\n", i, i);
  for (int i = 1; i < 50; ++i) products += ProductRow("09", Format("P%d", i), "Same text");
  pc.Put(kCategoryFile, categories);
  pc.Put(kProductFile, products + "09PARTIAL");
  pc.StartMenu();
  EXPECT_THAT(ScreenText(), HasSubstr("Category09  Setup   F10=Exit"));
  // End goes to the exit entry, and two steps left pass Setup and reach Category09.
  pc.Press("End Left Left Enter End");
  EXPECT_EQ(ScreenText({21, 23, 2, 3}), "║Sa\n╚══\n");
  pc.Press("Enter");
  EXPECT_EQ(pc.ExitCode(), 146);
  EXPECT_STREQ(pc.link.product_name.data(), "P46");
  EXPECT_THAT(pc.Log(), testing::AllOf(HasSubstr("ORPHAN"), HasSubstr("first 47")));
}

TEST(ProductMenu, ReadsItsFilesLineByLineAndNotesTheLinesItSkips) {
  MenuPc pc;
  // The tab moves Term to column 8, which puts six blanks after the two-column code; they show up
  // in the bar.
  pc.Put(kCategoryFile, "\xEF\xBB\xBFWLWhole^Life.\r\nTM\tTerm\r\nX\r\nUL^Universal");
  std::string last = ProductRow("UL", "UNI", "^Universal life", "Flexible");
  // Only the line end is cut off, so the file's last record ends without one but has its full
  // width.
  last.resize(last.size() - kLineEnd.size());
  pc.Put(kProductFile, ProductRow("TM", "T10", "^Ten") + "TM\r\nXXNOPE\r\n" +
                           ProductRow("WL", "ORDINARY", "^Ordinary") + last);
  pc.StartMenu();
  pc.Press("Right Right Down");
  EXPECT_EQ(ScreenText({0, 0, 4, 40}),
            " WholeLife       Term Universal  Setup  \n"
            "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓╔═══════════════╗▓\n"
            "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓║Universal life ║░\n"
            "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓╚═══════════════╝░\n");
  EXPECT_EQ(pc.BottomRow(), "Flexible");
  pc.Press("Enter");
  // Skipped lines keep their numbers: UNI is on the fifth line, hence 104, though only three
  // products are shown.
  EXPECT_EQ(pc.ExitCode(), 104);
  EXPECT_STREQ(pc.link.product_name.data(), "UNI");
  EXPECT_EQ(pc.Log(),
            "Skipped line 3 of SYSCTL\\PRODUCT.CTL: it ends before the category's code...."
            "Skipped line 2 of SYSCTL\\PRODMENU.CTL: it ends before the product's name...."
            "Skipped line 3 of SYSCTL\\PRODMENU.CTL: product NOPE of unknown category XX....");
}

TEST(ProductMenu, EndsWhenAMenuFileFails) {
  // A file that is absent gives 255 and one that can't be read 253. The null log marks the case in
  // which the log itself fails, so its message is looked for in the program's output.
  const struct {
    std::string_view file;
    bool unreadable;
    int exit_code;
    const char* log;
  } cases[] = {{kCategoryFile, false, 255, "Can't open file kzmenu.cat for reading...."},
               {kProductFile, false, 255, "Can't open file kzmenu.mnu for reading...."},
               {kCategoryFile, true, 253, "Error reading product menu file 1...."},
               {kProductFile, true, 253, "Error reading product menu file 2...."},
               {kShellLogFile, true, 255, nullptr}};
  for (const auto& [file, unreadable, exit_code, log] : cases) {
    MenuPc pc;
    pc.Remove(file);
    // A directory in the file's place exists but can't be read as a file.
    if (unreadable) std::filesystem::create_directory(pc.Path(file));
    pc.StartMenu();
    EXPECT_EQ(pc.ExitCode(), exit_code) << file;
    EXPECT_EQ(log != nullptr ? pc.Log() : pc.Output(), log != nullptr ? log : kNoShellLogText);
  }
}

TEST(ProductMenu, DetectsTheMonitorOnceAndPublishesItsColours) {
  MenuPc pc(Adapter::kHercules);
  pc.StartMenu();
  // A monitor type is already set, so the Hercules adapter is not looked at and the colour table
  // is published.
  EXPECT_THAT(pc.link.attr_table.attributes,
              ElementsAre(0x71, 0x7E, 0x7B, 0x1E, 0x1F, 0x1B, 0x4F, 0x31, 0x30, 0x0B, 0x0F, 0x01));

  // Now the type has to be detected; the result is both published and saved, so that later starts
  // can skip this.
  pc.PutConfig([](ScreenConfig& config) { config.monitor_type = MonitorType::kNotDetected; });
  pc.StartMenu();
  EXPECT_THAT(pc.link.attr_table.attributes,
              ElementsAre(0x07, 0x70, 0x07, 0x0F, 0x70, 0x70, 0x07, 0x70, 0x70, 0x07, 0x07, 0x07));
  EXPECT_EQ(pc.link.attr_table.monitor_type, MonitorType::kMonochrome);
  EXPECT_EQ(pc.SavedConfig().monitor_type, MonitorType::kMonochrome);
}

TEST(ProductMenu, RunsByHandWithTheMonochromeSwitch) {
  MenuPc pc;
  // The switch takes the place of the link's address, so the menu has to run without a shell.
  pc.StartProgram("KZMENU.EXE", {"-m"});
  EXPECT_EQ(pc.SavedConfig().monitor_type, MonitorType::kMonochrome);
  pc.Type("lo");
  EXPECT_EQ(pc.ExitCode(), 101);
}

TEST(ProductMenu, GoesOnWithoutItsSettingsAndNeverCreatesThem) {
  MenuPc pc;
  // The settings file holds nothing but \xFF bytes and the agent file is far too short. Both are
  // reported, and the built-in settings are used.
  pc.Put(kScreenConfigFile, Repeat('\xFF', 118));
  pc.Put(kAgentFile, "Lee");
  pc.StartMenu();
  EXPECT_EQ(pc.Log(), "Error reading SCRN.CFGRead error file agent.cfg...");
  EXPECT_EQ(EncodeScreenConfig(pc.link.screen_config), EncodeScreenConfig(BuiltInScreenConfig()));

  pc.Remove(kScreenConfigFile);
  pc.Remove(kAgentFile);
  pc.StartMenu();
  pc.Type("sa");
  pc.Press("Alt-F1");
  // The log holds the messages of the second start alone. Saving on the agent screen fails too,
  // because an absent file is not created.
  EXPECT_EQ(pc.Log(),
            "Can't open file scrn.cfg for reading....Used default screen setup..."
            "Can't open file agent.cfg for reading....Can't open file agent.cfg for writing...."
            "Can't open file scrn.cfg for writing....");
  EXPECT_FALSE(pc.Has(kScreenConfigFile) || pc.Has(kAgentFile));
}

TEST(ProductMenu, OffersBothProductsOfTheSample) {
  // The last line must count with or without a line end.
  for (const bool last_line_ended : {true, false}) {
    for (const auto& [letters, name] : {std::pair{"uf", "FLEXLIFE"}, {"tl", "LEVEL20"}}) {
      MenuPc pc;
      for (const std::string_view file : {kCategoryFile, kProductFile}) {
        // The path inside the emulated machine is made relative to its root, to find the same file
        // in the sample folder.
        std::string bytes =
            ReadHostFile(ZARPO_SAMPLE_DIR / pc.Path(file).lexically_relative(pc.root()));
        if (!last_line_ended) bytes.resize(TrimRight(bytes, kLineEnd).size());
        pc.Put(file, bytes);
      }
      pc.StartMenu();
      pc.Type(letters);
      EXPECT_STREQ(pc.link.product_name.data(), name) << last_line_ended;
    }
  }
}

}  // namespace
}  // namespace zarpo::test
