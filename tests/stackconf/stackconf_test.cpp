#include "platform/memory.h"
#include "stackconf/stacks_line.h"
#include "tests/support/pc.h"

namespace zarpo::test {
namespace {

constexpr const char* kConfig = "C:\\CONFIG.SYS";
constexpr const char* kFirst = "C:\\config.$$1";
constexpr const char* kPrevious = "C:\\config.$$2";
constexpr const char* kTemporary = "C:\\zarpo$$$.sys";

// Runs the utility to its end, and says whether it restarted the PC.
bool Restarts(Pc& pc, const std::string& option) {
  std::uint16_t& flag = *ObjectAt<std::uint16_t>({.offset = 0x72, .segment = 0x40});
  flag = 0;
  pc.StartProgram("STKCONF.EXE", {option});
  if (!pc.ExitCode()) {
    EXPECT_THAT(ScreenText(), HasSubstr("press a key to restart your system..."));
    pc.Press("Enter");
  }
  return flag == 0x1234;
}

TEST(StacksLine, IsReplacedOrAdded) {
  const std::string long_line(500, 'x');
  const std::pair<std::string, std::string> cases[] = {
      {"", "STACKS=0,0\r\n"},
      {"FILES=30\n\nA\r\n\x1A", "FILES=30\r\n\r\nA\r\nSTACKS=0,0\r\n"},
      {"   stacks = 9,256\r\nSTACKSHIGH\r\nREM STACKS",
       "STACKS=0,0\r\nSTACKS=0,0\r\nREM STACKS\r\n"},
      {"REM caf\x82\t\r\n" + long_line, "REM caf\x82\r\n" + long_line + "\r\nSTACKS=0,0\r\n"},
  };
  for (const auto& [before, after] : cases) EXPECT_EQ(stackconf::WithStacks(before, "0,0"), after);
}

TEST(StackConf, KeepsTheFirstVersionUntilItIsRestored) {
  Pc pc;
  pc.Put(kConfig, "FILES=30\n");
  EXPECT_TRUE(Restarts(pc, "/1"));
  EXPECT_EQ(pc.ExitCode(), 0);
  EXPECT_FALSE(pc.Has(kPrevious));

  EXPECT_TRUE(Restarts(pc, "/2"));
  EXPECT_EQ(pc.Get(kConfig), "FILES=30\r\nSTACKS=20,128\r\n");
  EXPECT_EQ(pc.Get(kPrevious), "FILES=30\r\nSTACKS=0,0\r\n");

  EXPECT_TRUE(Restarts(pc, "/r"));
  EXPECT_EQ(pc.Get(kConfig), "FILES=30\n");
  EXPECT_FALSE(pc.Has(kFirst) || pc.Has(kPrevious) || pc.Has(kTemporary));

  EXPECT_FALSE(Restarts(pc, "/R"));
  EXPECT_EQ(pc.ExitCode(), 0);
  EXPECT_THAT(pc.Output(), testing::EndsWith("\nYour original configuration is in effect\n"));
}

TEST(StackConf, AnyOtherArgumentGivesTheUsage) {
  for (const char* argument : {"", "/3", "1", "/1x", "/", "/1 /R"}) {
    Pc pc;
    EXPECT_FALSE(Restarts(pc, argument));
    EXPECT_EQ(pc.ExitCode(), 1);
    EXPECT_THAT(pc.Output(), testing::StartsWith("\nUse : STKCONF /1 for")) << argument;
  }
}

TEST(StackConf, WithoutAConfigurationNothingHappens) {
  Pc pc;
  EXPECT_FALSE(Restarts(pc, "/1"));
  EXPECT_EQ(pc.ExitCode(), 1);
  EXPECT_EQ(pc.Output(), "");
  EXPECT_FALSE(pc.Has("C:\\config.sys") || pc.Has(kTemporary));
}

TEST(StackConf, AFailureIsReportedAndLeavesTheConfiguration) {
  for (const char* blocked : {kTemporary, kFirst}) {
    Pc pc;
    pc.Put(kConfig, "FILES=30\r\n");
    std::filesystem::create_directory(pc.Path(blocked));
    EXPECT_FALSE(Restarts(pc, "/1"));
    EXPECT_EQ(pc.ExitCode(), 1);
    EXPECT_THAT(pc.Output(), HasSubstr("Can't write c" + std::string(blocked + 1)));
    EXPECT_EQ(pc.Get(kConfig), "FILES=30\r\n");
    EXPECT_FALSE(std::filesystem::is_regular_file(pc.Path(kTemporary)));
  }
}

TEST(StackConf, ARestoreThatLeavesTheOldCopyStillRestarts) {
  Pc pc;
  pc.Put(kConfig, "new");
  pc.Put(kFirst, "first");
  std::filesystem::create_directory(pc.Path(kPrevious));
  EXPECT_TRUE(Restarts(pc, "/R"));
  EXPECT_EQ(pc.Get(kConfig), "first");
  EXPECT_FALSE(pc.Has(kFirst));
  EXPECT_THAT(pc.Output(), HasSubstr("\nc:\\config.$$2 is still there"));
}

TEST(StackConf, AFailedRestoreKeepsBothVersions) {
  Pc pc;
  pc.Put(kConfig, "new");
  pc.Put(kFirst, "first");
  std::filesystem::permissions(pc.Path(kConfig), std::filesystem::perms::owner_read);
  EXPECT_FALSE(Restarts(pc, "/R"));
  EXPECT_THAT(pc.Output(), HasSubstr("Can't replace c:\\config.sys"));
  EXPECT_EQ(pc.Get(kConfig) + pc.Get(kFirst), "newfirst");
}

}  // namespace
}  // namespace zarpo::test
