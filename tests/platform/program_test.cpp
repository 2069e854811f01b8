/*
 * Runs small shell scripts under DOS names to check how programs are started, replaced and
 * refused. RunProgram wants the exact file and reports failures as DOS error numbers, while
 * RunCommand and ReplaceProgram also find a name given without its extension. What the scripts
 * print or return shows which arguments and directory reached them.
 */
#include "platform/drives.h"
#include "tests/support/pc.h"

namespace zarpo::test {
namespace {

TEST(RunProgram, TellsWhyAProgramDidNotStart) {
  Pc pc;
  pc.PutScript("GOOD.EXE", "exit 42");
  pc.Put("DATA.EXE", "not a program");
  // With no "#!" line, only a command interpreter would run this.
  pc.Put("BARE.EXE", "exit 0");
  // With the right to execute granted, a refusal must come from the file's contents.
  std::filesystem::permissions(pc.Path("BARE.EXE"), std::filesystem::perms::owner_all);
  const std::pair<Command, int> cases[] = {
      {{"MISSING.EXE"}, 2},
      {{"GOOD"}, 2},
      {{.file = "GOOD.EXE", .arguments = {std::string(126, 'x')}}, 7},
      {{"DATA.EXE"}, 8},
      {{"BARE.EXE"}, 8},
      {{.file = "GOOD.EXE", .arguments = {std::string(1, '\0')}}, 22},
  };
  // Each failure has to give exit code -1 beside its error. GOOD fails because RunProgram adds no
  // extension, and a single argument of 126 characters is already too long.
  for (const auto& [command, error] : cases) {
    const RunResult result = RunProgram(command);
    EXPECT_EQ(result.exit_code, -1) << command.file;
    EXPECT_EQ(static_cast<int>(result.error), error) << command.file;
  }
  // The name is found whatever its case.
  EXPECT_EQ(RunProgram({"good.exe"}).exit_code, 42);
}

TEST(RunCommand, PassesWordsUntouchedAndStartsInTheCurrentDirectory) {
  Pc pc;
  // The script prints the last part of its directory and then each argument, with a bar after
  // each.
  pc.PutScript("LS\\TOOL.EXE", R"(printf '%s|' "${PWD##*/}" "$@")");
  ASSERT_EQ(ChangeDirectory("LS"), DosError::kNone);
  const std::optional<LogFile> log = LogFile::Open("LOG", LogFile::Mode::kCreate);
  ASSERT_TRUE(log);
  // The argument with two blanks arrives as two words, as in a DOS command tail, but $HOME; must
  // reach the script without a shell expanding it.
  EXPECT_EQ(
      RunCommand({.file = "tool", .arguments = {"a  b", "$HOME;"}, .output = &*log}).exit_code, 0);
  EXPECT_EQ(pc.Get("LS\\LOG"), "LS|a|b|$HOME;|");
  EXPECT_EQ(RunCommand({"false"}).exit_code, 1);
}

TEST(ReplaceProgram, KeepsTheCommandTail) {
  Pc pc;
  pc.PutScript("NEXT.EXE", "echo $*; exit 5");
  // ReplaceProgram is given no arguments, so the script can only get them from what ProgramMain
  // received. Exit code 5 is the script's own, which shows that it took over.
  pc.Start([] {
    const char* argv[] = {"first", "1A2B", "UL"};
    return ProgramMain(3, const_cast<char**>(argv),
                       [](const Arguments&) { return static_cast<int>(ReplaceProgram("NEXT")); });
  });
  EXPECT_EQ(pc.ExitCode(), 5);
  EXPECT_EQ(pc.Output(), "1A2B UL\n");
}

TEST(ProgramMain, WithoutAHostSaysHowToStart) {
  Pc pc;
  unsetenv("ZARPO_MEMORY_FD");
  pc.StartProgram("KZSHELL.EXE");
  EXPECT_EQ(pc.ExitCode(), 1);
  EXPECT_THAT(pc.Output(), HasSubstr("./run"));
}

}  // namespace
}  // namespace zarpo::test
