/*
 * Checks the devices of the emulated PC through the functions that its programs call. Where a test
 * has a Pc, Start runs a function as a program on it, and what the program leaves behind, such as
 * the screen, the output or waiting keys, is examined afterwards. The last printer test creates a
 * machine of its own for each target instead.
 */
#include "platform/code_page.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "tests/support/pc.h"

namespace zarpo::test {
namespace {

TEST(Memory, NoPointerOrBlockLeavesTheMegabyte) {
  Pc pc;
  EXPECT_EQ(ObjectAt<double>({.offset = 0x10, .segment = 0x2000}),
            ObjectAt<double>({.offset = 0, .segment = 0x2001}));
  // 0xFFFF:0x10 is 0xFFFF0 + 0x10 = 0x100000, the first byte past the megabyte. 0x2000:1 lies
  // inside it, but a double cannot start at an odd address.
  EXPECT_EQ(ObjectAt<double>({.offset = 0x10, .segment = 0xFFFF}), nullptr);
  EXPECT_EQ(ObjectAt<double>({.offset = 1, .segment = 0x2000}), nullptr);
  EXPECT_TRUE(AllocateMemory(400000));
  EXPECT_FALSE(AllocateMemory(400000));
}

TEST(Screen, StandardOutputWrapsAndScrolls) {
  Pc pc;
  pc.Start([] {
    CursorMove({.row = 24, .column = 78});
    WriteStandardOutput("ab\x82\nd\a");
    return 0;
  });
  // ab fills the end of row 24. The wrap before é and the newline after it scroll by one row each,
  // so ab ends up in row 22.
  EXPECT_EQ(ScreenText({.row = 22, .column = 78, .rows = 1, .columns = 2}), "ab\n");
  EXPECT_EQ(ScreenText({.row = 23, .column = 0, .rows = 2, .columns = 2}), "é \nd \n");
  EXPECT_EQ(pc.Output(), "abé\nd\a");
  EXPECT_EQ(pc.TakeBeeps(), 1);
}

TEST(CodePage, EveryGlyphComesBack) {
  for (int code = 1; code < 256; ++code) {
    const std::string glyph(1, static_cast<char>(code));
    EXPECT_EQ(FromUtf8(GlyphsToUtf8(glyph)), glyph) << code;
  }
  EXPECT_FALSE(FromUtf8("€"));
  EXPECT_FALSE(FromUtf8("\xC3"));
}

TEST(Keyboard, KeysTypedAheadOutliveAProgram) {
  Pc pc;
  pc.Type("ab");
  pc.Start([] { return KeyboardRead(); });
  EXPECT_EQ(pc.ExitCode(), 'a');
  EXPECT_EQ(KeyboardPeek(), 'b');
  KeyboardFlush();
  EXPECT_EQ(KeyboardReadWithin(std::chrono::milliseconds(1)), std::nullopt);
}

TEST(Printer, BreaksOnlyTextThatIsTooWide) {
  Pc pc;
  PrinterChannel printer("lpt1:");
  printer.SetLineWidth(4);
  printer.WriteRaw("\x1B&k2S");
  // abcd just fits the width of 4, while abcdef is broken after d.
  printer.Write("abcd\r\nabcdef");
  EXPECT_TRUE(printer.Close());
  EXPECT_EQ(pc.Printed(), "\x1B&k2Sabcd\r\nabcd\r\nef");
}

TEST(Printer, AJobSucceedsOnlyWhenItsTargetTookIt) {
  const DrivesFolder drives;
  const std::string root = drives.root();
  // A target can be ready and still fail: one command exits with 3, and /dev/full opens but takes
  // no data. A folder, or a file in a missing one, is not even ready.
  const struct {
    std::string target;
    bool ready, printed;
  } cases[] = {
      {"|cat >" + root + "/LPT1.PRN", true, true},
      {"|exit 3", true, false},
      {"/dev/full", true, false},
      {root + "/missing/file", false, false},
      {root, false, false},
  };
  for (const auto& [target, ready, printed] : cases) {
    ASSERT_TRUE(CreateMachine({.drives_folder = root, .printer_target = target}));
    EXPECT_EQ(PrinterStatus(1), ready) << target;
    PrinterChannel printer("LPT1:");
    printer.Write("page");
    EXPECT_EQ(printer.Close(), printed) << target;
  }
  EXPECT_EQ(drives.Printed(), "page");
}

}  // namespace
}  // namespace zarpo::test
