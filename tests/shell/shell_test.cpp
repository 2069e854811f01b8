// The real shell, with scripts standing in for its children.
#include "common/shared_block.h"
#include "tests/support/pc.h"

namespace zarpo::test {
namespace {

using testing::ContainsRegex;
using testing::EndsWith;
using testing::MatchesRegex;

// A stand-in notes how it was called, and then does the next line of the file "plan". It reaches
// the shell's memory the way any outside program would.
constexpr const char* kStandIn = R"bash(
memory=/dev/fd/$ZARPO_MEMORY_FD table=$((0x$1 * 16 + 0x$2))
word() { od -An -tu2 -j "$1" -N2 $memory; }
slot() { echo $(($(word $((table + $1 * 4 + 2))) * 16 + $(word $((table + $1 * 4))))); }
poke() { printf "$2" | dd of=$memory bs=1 seek="$(slot "$1")" conv=notrunc status=none; }
nav() { poke 1 "\\x$1\\0"; }
echo "${0##*/} $*" >>calls
eval "$(sed -n "$(wc -l <calls)p" plan)"
)bash";

class Shell : public testing::Test {
 protected:
  Shell() {
    for (const char* name : {"KZMENU", "KZSCREEN", "KZCALC", "KZPRINT", "FILEKIT", "KZBOX"}) {
      pc.PutScript(std::string(name) + ".EXE", kStandIn);
    }
  }

  // Returns the calls that the children noted.
  std::string Run(std::initializer_list<const char*> plan) {
    std::string lines;
    for (const char* line : plan) lines.append(line).append("\n");
    pc.Put("plan", lines);
    pc.StartProgram("KZSHELL.EXE");
    return pc.Get("calls");
  }

  Pc pc;
};

TEST_F(Shell, RunsEveryProgramWithItsCommandLine) {
  const std::string calls =
      Run({"poke 0 'UL\\0'; exit 100", "nav 42; exit 8", "exit 0", "nav 44", "exit 0",
           "nav 43; exit 9", "nav 68", "exit 101", "nav 46", "nav 44", "exit 1"});
  ASSERT_THAT(calls, MatchesRegex("KZMENU.EXE [0-9A-F]{4} [0-9A-F]{4}\nKZSCREEN.EXE .*"));
  const std::string link = calls.substr(11, 9), block = calls.substr(34, 9);
  std::string expected;
  for (const std::string& call :
       {"KZMENU.EXE " + link, "KZSCREEN.EXE " + block + " UL Y " + link,
        "KZCALC.EXE " + block + " UL", "KZPRINT.EXE " + block + " UL",
        "KZBOX.EXE " + link + " EXITMSG", "KZSCREEN.EXE " + block + " UL N " + link,
        "FILEKIT.EXE " + block + " UL", "KZMENU.EXE " + link,
        "KZSCREEN.EXE " + block + " UL Y " + link, "KZPRINT.EXE " + block + " UL",
        "KZBOX.EXE " + link + " EXITMSG"}) {
    expected += call + '\n';
  }
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(pc.ExitCode(), 0);

  const std::optional<SharedBlock> data = OpenSharedBlock(SplitWords(block), 0);
  ASSERT_TRUE(data);
  EXPECT_THAT(data->text_vars[100], testing::Each(' '));
  EXPECT_THAT(data->column_headings[0][0], testing::Each(' '));
}

TEST_F(Shell, AChildThatDiesOrIsMissingIsReportedAndTheRunGoesOn) {
  pc.Remove("FILEKIT.EXE");
  const std::string calls = Run({"poke 0 'UL\\0'; exit 100", "nav 43; exit 9", "exit 0",
                                 "kill -SEGV $$", "exit 0", "exit 68"});
  EXPECT_THAT(calls, ContainsRegex(" W Program Not Found\nKZSCREEN.EXE [^\n]* N "));
  EXPECT_THAT(calls, ContainsRegex(" W Unable to Run Program\nKZMENU"));
  EXPECT_THAT(pc.Output(), ContainsRegex("KZSCREEN.EXE.*signal"));
  EXPECT_EQ(pc.ExitCode(), 0);
}

TEST_F(Shell, AFailingMenuEndsTheRunAndItsLogSurvives) {
  for (const char* end :
       {"printf reason >KZSHELL.ERR; exit 253", "printf reason >KZSHELL.ERR; kill -KILL $$"}) {
    pc.Remove("calls");
    Run({end});
    EXPECT_EQ(pc.ExitCode(), 255);
    EXPECT_EQ(pc.Get("KZSHELL.ERR"), "reason");
  }
  pc.Remove("KZMENU.EXE");
  Run({});
  EXPECT_EQ(pc.ExitCode(), 255);
  EXPECT_EQ(pc.Get("KZSHELL.ERR"), "\r\nSpawn kzmenu: errno=2");
}

TEST_F(Shell, ProgramsThatNeverTakeAKeyCannotKeepItSpinning) {
  pc.PutScript("KZMENU.EXE", "exit 100");
  pc.PutScript("KZSCREEN.EXE", "exit 255");
  EXPECT_THAT(Run({}), EndsWith(" W Unable to Run Program\n"));
  EXPECT_EQ(pc.ExitCode(), 255);
}

TEST_F(Shell, WithoutItsLogNothingRuns) {
  std::filesystem::create_directory(pc.Path("KZSHELL.ERR"));
  EXPECT_EQ(Run({}), "");
  EXPECT_EQ(pc.Output(), "Can't open kzsh.err\n\a");
  EXPECT_EQ(pc.ExitCode(), 255);
}

}  // namespace
}  // namespace zarpo::test
