// Every save of the system, on a disk that takes only the first few bytes of a file.
#include <sys/resource.h>

#include "tests/support/pc.h"

namespace zarpo::test {
namespace {

// The limit of 16 bytes is set in the child, so the test's own writes are free of it, and it
// outlasts the change of program. It holds for the child's redirected output too.
void StartOnAFullDisk(Pc& pc, const char* program, const Arguments& arguments = {}) {
  pc.Start([&] {
    const rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    return static_cast<int>(ReplaceProgram(program, arguments));
  });
}

// The Enter answers the message, so that the keys after it reach the program again.
void ExpectFailureShown(Pc& pc, const std::string& file) {
  EXPECT_THAT(ScreenText(), HasSubstr("CANNOT WRITE " + file));
  pc.Press("Enter");
}

TEST(FullDisk, LeavesEverySavedFileAsItWas) {
  Pc pc;
  pc.InstallSample();
  // Both are longer than 16 bytes, so a save that wrote straight over them could not leave them
  // whole.
  pc.Put("CURRENT.DIF", "an earlier export, longer than what still fits");
  pc.Put("CURRENT.TXT", "another one, just as much worth keeping");
  std::map<std::string, std::string> before;
  for (const char* file : {"SYSCTL\\SCRN.CFG", "SYSCTL\\AGENT.CFG", "SYSCTL\\PRINTER.CTL",
                           "GLOBAL.JXR", "CURRENT.DIF", "CURRENT.TXT", "C:\\CONFIG.SYS"}) {
    before[file] = pc.Get(file);
  }

  StartOnAFullDisk(pc, "STKCONF", {"/1"});
  EXPECT_EQ(pc.ExitCode(), 1);

  StartOnAFullDisk(pc, "KZSHELL");
  pc.Type("SAx");
  pc.Press("Alt-F1");
  pc.Type("SP");
  pc.Press("Enter");
  pc.Type("CA");
  pc.Press("Alt-F1");
  pc.Type("UF");
  pc.Press("F8");
  pc.Type("GN");
  pc.Press("Esc");
  ExpectFailureShown(pc, "GLOBAL.JXR");
  pc.Type("FA");
  pc.Press("Enter");
  ExpectFailureShown(pc, "CURRENT.DIF");
  pc.Type("FB");
  pc.Press("Enter");
  ExpectFailureShown(pc, "CURRENT.TXT");

  // The contents are compared byte for byte, including those of files whose failed save was not
  // looked for on the screen.
  for (const auto& [file, bytes] : before) EXPECT_EQ(pc.Get(file), bytes) << file;
}

}  // namespace
}  // namespace zarpo::test
