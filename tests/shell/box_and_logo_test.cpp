#include "common/far_address_args.h"
#include "common/shell_link.h"
#include "common/text.h"
#include "tests/support/pc.h"

namespace zarpo::test {
namespace {

void StartBox(Pc& pc, MonitorType monitor, const std::string& words) {
  const FarPointer address = *AllocateShellLink();
  AttrTable& table = OpenShellLink(address)->attr_table;
  for (int slot = 1; slot <= kColourPairs; ++slot) table.attributes[slot - 1] = 0x10 + slot;
  table.monitor_type = monitor;
  const FarAddressArgs link = FormatFarAddress(address);
  pc.StartProgram("KZBOX.EXE", {link.segment, link.offset, words});
}

TEST(Box, ShowsAMessageUntilAKey) {
  Pc pc;
  StartBox(pc, MonitorType::kColour, "W Program Not Found");
  EXPECT_EQ(ScreenText({9, 25, 5, 31}),
            "▓╔══════════════════════════╗▓▓\n"
            "▓║   Program Not Found      ║░▓\n"
            "▓║ Hit any key to continue  ║░▓\n"
            "▓╚══════════════════════════╝░▓\n"
            "▓▓░░░░░░░░░░░░░░░░░░░░░░░░░░░░▓\n");
  EXPECT_EQ(ReadCell({0, 0}).attribute, 0x18);
  EXPECT_EQ(pc.TakeBeeps(), 1);
  pc.Press("F3");
  EXPECT_EQ(pc.ExitCode(), 0);
  EXPECT_EQ(Trim(ScreenText(), " \n"), "");

  StartBox(pc, MonitorType::kColour, "W " + Repeat('x', 90));
  EXPECT_EQ(ScreenText({10, 0, 1, 80}), "║ " + Repeat('x', 75) + "   \n");
}

TEST(Box, TakesOnlyYOrNForAnAnswerToTheExitQuestion) {
  Pc pc;
  StartBox(pc, MonitorType::kColour, "EXITMSG");
  EXPECT_EQ(ScreenText({9, 26, 7, 27}),
            "╔═════════ EXIT ══════════╗\n"
            "║                         ║\n"
            "║ Exit Morvessa           ║\n"
            "║     Return to DOS       ║\n"
            "║  Are You sure (Y/N)?    ║\n"
            "║                         ║\n"
            "╚═════════════════════════╝\n");
  EXPECT_EQ(ReadCell({9, 26}).attribute, 0x0B);
  EXPECT_EQ(ReadCell({9, 38}).attribute, 0x0C);
  pc.Press("Esc Enter F10");
  EXPECT_EQ(pc.TakeBeeps(), 3);
  pc.Type("y");
  EXPECT_EQ(pc.ExitCode(), 1);

  StartBox(pc, MonitorType::kMonochrome, "EXITMSG");
  EXPECT_EQ(ReadCell({9, 38}).attribute, 0x1B);
  pc.Type("N");
  EXPECT_EQ(pc.ExitCode(), 0);
}

TEST(Box, CanBeReadWithoutPublishedColours) {
  Pc pc;
  pc.StartProgram("KZBOX.EXE", {"0000", "0000", "W", "Help"});
  EXPECT_EQ(ReadCell({10, 37}), (Cell{'H', kPlainAttribute}));
}

TEST(Logo, ShowsTheFirstLineOfTheVersionFile) {
  const struct {
    std::string file, shown;
  } cases[] = {{"Release 4.2\r\nmore\r\n", "Release 4.2"},
               {Repeat('v', 50), Repeat('v', 36)},
               {"", Repeat('*', 30)}};
  for (const auto& [file, shown] : cases) {
    Pc pc;
    pc.Put("SYSCTL\\VERSION.CTL", file);
    pc.StartProgram("KZLOGO.EXE");
    EXPECT_EQ(ScreenText({13, 25, 1, 44}), FitLeft("  " + shown, 43) + "║\n");
    EXPECT_EQ(ScreenText({6, 23, 1, 37}), "║  QUORVELANDINE INSURANCE COMPANY  ║\n");
    pc.Press("Down");
    EXPECT_EQ(pc.ExitCode(), 0);
  }
}

}  // namespace
}  // namespace zarpo::test
