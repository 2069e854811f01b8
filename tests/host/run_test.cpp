// The host's command line, its scripts and the ways in which a run ends.
#include <csignal>
#include <cstring>

#include "tests/host/stand_in.h"

namespace zarpo::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(Host, RefusesMistakesBeforeAnyProgramStarts) {
  const struct {
    std::vector<std::string> words;
    const char *script, *complaint;
  } kCases[] = {
      {{"--colour"}, "", "unknown option --colour"},
      {{"--adapter", "svga"}, "", "mda or text, not 'svga'"},
      {{"--display=paper"}, "", "--display needs window or terminal"},
      {{"--date", "1991-02-29"}, "", "YYYY-MM-DD"},
      {{"--date", "1991-2-3"}, "", "YYYY-MM-DD"},
      {{"--printer"}, "", "--printer needs"},
      {{"--drives", "nowhere"}, "", "cannot open the drives folder nowhere"},
      {{"--drives", "."}, "", "holds no C/ZARPO"},
      {{"--script", "nothing"}, "", "cannot read the script nothing"},
      {{}, "# comment\n\nkey F1 F11\n", "line 3: no key is called 'F11'"},
      {{}, "key Enter\npress F1\n", "line 2: 'press' is not a step"},
      {{}, "key\n", "line 1: key needs"},
      {{}, "screen \n", "line 1: the name of a file is missing"},
      {{}, "type 5 €\n", "line 1: the keyboard cannot type"},
  };
  const StandInDrives drives;
  for (const auto& [words, script, complaint] : kCases) {
    const ScriptedRun run = RunScript(drives, script, words);
    EXPECT_EQ(run.status, 2) << complaint;
    EXPECT_THAT(run.error_output, HasSubstr(complaint));
  }
  EXPECT_FALSE(drives.Has("PID.TXT"));
  EXPECT_THAT(OutputOf({kHostProgram, "--help"}), StartsWith("Usage: zarpo"));
}

TEST(Host, SaysWhenThereIsNoDisplay) {
  const StandInDrives drives;
  // env -i clears the environment, so the display and terminal type of whoever runs the tests
  // cannot help the host.
  for (const auto& [option, complaint] :
       {std::pair{"--", "no terminal"}, {"--display=window", "cannot open a window"}}) {
    // The libraries that SDL loads and drops again keep some memory to the end.
    Process host({"env", "-i", "DISPLAY=:31999", "LSAN_OPTIONS=detect_leaks=0", kHostProgram,
                  "--drives", drives.root(), option});
    EXPECT_EQ(host.Wait(), 2);
    EXPECT_THAT(host.ErrorOutput(), HasSubstr(complaint));
  }
}

TEST(Host, RunsTheLogoAndThenTheShellWhateverBecomesOfTheLogo) {
  const StandInDrives drives;
  drives.PutStandIn("KZLOGO.EXE");
  for (const std::string end_of_logo : {"Q", "F", "D"}) {
    // Q quits with 0, F fails with 3 and D dies of SIGKILL. The shell has to follow in each case,
    // and the status is that of its own Q.
    const ScriptedRun run = RunScript(drives, "type " + end_of_logo + "\nscreen shell\ntype Q\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output,
              "KZLOGO.EXE in C:\\ZARPO on 19910307 adapter 0\n"
              "KZSHELL.EXE in C:\\ZARPO on 19910307 adapter 0\n");
    EXPECT_THAT(run.captures.at("shell"), HasSubstr("KZSHELL.EXE in"));
  }
}

TEST(Host, StartsANamedProgramInItsOwnDirectory) {
  const StandInDrives drives;
  drives.PutStandIn("LS\\CHARTPR.EXE");
  // Words after the program's name belong to the program, so --help reaches it and does not bring
  // up the host's usage.
  const ScriptedRun run =
      RunScript(drives, "type F", {"--adapter", "cga", "ls\\chartpr", "/1", "--help"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.output, "CHARTPR.EXE in C:\\ZARPO\\ls on 19910307 adapter 4 [/1] [--help]\n");
  EXPECT_TRUE(drives.Has("LS\\KEYS.TXT"));
}

TEST(Host, TellsHowTheRunEnded) {
  // 124 is for a script that runs out while the program waits, 125 for a step after the end, 126
  // for a file that cannot run and 127 for one that is not there. A signal adds 128, so 9 gives
  // 137. The program's own 3 is passed on, and 2 tells of a mistake in a script step.
  const struct {
    const char *program, *script;
    int status;
    const char* report;
  } kCases[] = {
      {"KZSHELL", "", 124, "KZSHELL.EXE is still waiting"},
      {"KZSHELL", "type Q\nscreen late\n", 125, "line 2: the program has already ended"},
      {"KZSHELL", "type D", 128 + SIGKILL, "KZSHELL.EXE died of signal 9"},
      {"KZSHELL.EXE", "type F", 3, "KZSHELL.ERR says:\nSpawn kzmenu: errno=2\n"},
      {"KZSHELL", "picture no/such.png\n", 2, "line 1: cannot write no/such.png: No such file"},
      {"MISSING", "key Enter", 127, "cannot start MISSING: there is no such program"},
      {"NOTES", "", 126, "cannot start NOTES"},
  };
  const StandInDrives drives;
  drives.Put("KZSHELL.ERR", "\r\nSpawn kzmenu: errno=2");
  drives.Put("NOTES.EXE", "not a program");
  for (const auto& [program, script, status, report] : kCases) {
    const ScriptedRun run = RunScript(drives, script, {program});
    EXPECT_EQ(run.status, status) << report;
    EXPECT_THAT(run.error_output, HasSubstr(report));
    // KZSHELL.ERR is there during each run, but its text is passed on just for a program that
    // failed or was killed.
    EXPECT_EQ(run.error_output.find("Spawn") != std::string::npos, status == 3 || status > 128);
  }
  EXPECT_EQ(RunScript(drives, "type Q", {"KZSHELL"}).error_output, "");
}

TEST(Script, PressesKeysAndCapturesWhatTheyLeave) {
  const StandInDrives drives;
  const ScriptedRun run = RunScript(
      drives,
      "type  é# \r\nkey Alt-F1  Enter\nscreen the screen\npicture text\ntype G\npicture graph\n",
      {"KZSHELL"});
  // One space ends the word "type" and the rest is typed, so four keys come from the first line,
  // and its carriage return gives none.
  EXPECT_THAT(drives.AwaitKeys(7), ElementsAre(' ', 0x82, '#', ' ', kKeyAltF1, kKeyEnter, 'G'));

  const std::string& screen = run.captures.at("the screen");
  EXPECT_EQ(std::ranges::count(screen, '\n'), 25);
  // Alt-F1 shows as * and Enter as ♪. With the four characters before them they take six columns,
  // and 74 spaces fill the row to 80.
  EXPECT_THAT(screen, HasSubstr("\n é# *♪" + std::string(74, ' ') + '\n'));
  // The PNG header: width, height, 8 bits, RGB.
  using namespace std::string_literals;
  // A signature of 8 bytes, a length of 4 and the name IHDR come first, hence 16. 0x0280 by 0x0190
  // is 640 by 400; after G the height is 0x015E, or 350.
  EXPECT_EQ(run.captures.at("text").substr(16, 10), "\0\0\x02\x80\0\0\x01\x90\x08\x02"s);
  EXPECT_EQ(run.captures.at("graph").substr(16, 10), "\0\0\x02\x80\0\0\x01\x5E\x08\x02"s);
}

TEST(Host, TakesThePrinterFromItsOwnDirectory) {
  const StandInDrives drives;
  for (const char* target : {"paper", "|cat >> paper"}) {
    // Each P prints one page, and the second has to follow the first, not replace it.
    const ScriptedRun run = RunScript(drives, "type PPQ", {"--printer", target, "KZSHELL"});
    EXPECT_EQ(run.captures.at("paper"), "pagepage") << target;
  }
}

TEST(Host, GivesOutsideProgramsThePathTheMemoryAndNoInput) {
  const StandInDrives drives;
  // Five million zeros are far more than a pipe holds, so the host has to keep reading while the
  // script runs. The script then tries to cut the shared memory to nothing and must still find
  // 1048576 bytes in it.
  drives.PutScript("OUTSIDE.EXE",
                   R"(
    head -c 5000000 /dev/zero
    echo path ${PATH##*:}
    echo input $(readlink /proc/$$/fd/0)
    truncate -s 0 /dev/fd/$ZARPO_MEMORY_FD 2>/dev/null
    echo memory $(head -c 1048576 /dev/fd/$ZARPO_MEMORY_FD | wc -c)
    echo trouble >&2)");
  const ScriptedRun run = RunScript(drives, "type O\nscreen after\ntype Q", {"KZSHELL"});
  const std::string folder = std::filesystem::canonical(ZARPO_BIN_DIR);
  EXPECT_TRUE(run.output.ends_with("path " + folder + "\ninput /dev/null\nmemory 1048576\n"));
  EXPECT_EQ(run.error_output, "trouble\n");
  EXPECT_THAT(run.captures.at("after"), Not(HasSubstr("trouble")));
}

TEST(Host, LeavesNoProcessBehind) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal));
    const StandInDrives drives;
    drives.Put("SCRIPT", "type O");
    // sleep inherits the ignored signals, and setsid takes the stray into a session of its own, so
    // SIGTERM to the program's group ends neither.
    drives.PutScript("OUTSIDE.EXE", R"(
      trap '' TERM INT HUP
      setsid bash -c 'echo $$ > STRAY.TXT; exec sleep 100' &
      echo $$ > OUTSIDE.TXT
      exec sleep 100)");
    Process host({kHostProgram, "--drives", "../..", "--script", "SCRIPT", "KZSHELL"},
                 drives.Path(""));
    // The three must be running before the signal is sent, or one could start after the check.
    const pid_t family[] = {drives.AwaitProcess(), drives.AwaitProcess("OUTSIDE.TXT"),
                            drives.AwaitProcess("STRAY.TXT")};
    EXPECT_THAT(RunScript(drives, "").error_output, HasSubstr("in use by another zarpo"));

    kill(host.id(), signal);
    EXPECT_EQ(host.Wait(), signal == SIGKILL ? -signal : 128 + signal);
    // A host that is killed outright cannot go after a process that has left the family.
    if (signal == SIGKILL) kill(family[2], SIGKILL);
    for (const pid_t member : family) {
      EXPECT_TRUE(Eventually([&] { return StateOf(member) == 0 || StateOf(member) == 'Z'; }));
    }
    // The drives must be free again, even after SIGKILL left the host no time to tidy up.
    EXPECT_EQ(RunScript(drives, "type Q", {"KZSHELL"}).status, 0);
  }
}

}  // namespace
}  // namespace zarpo::test
