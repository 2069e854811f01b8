/*
 * Checks how DOS names lead to files of the host and what reading, searching, saving and renaming
 * do there. Put and Get of a Pc reach the files from the host's side, so a test can compare what
 * the DOS functions report with what is on the disk. Relative names start in C:\ZARPO until
 * ChangeDirectory moves on.
 */
#include "platform/files.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "platform/drives.h"
#include "tests/support/pc.h"

namespace zarpo::test {
namespace {

using testing::ElementsAre;

TEST(DosPaths, NameAFileInManyWays) {
  Pc pc;
  pc.Put("LS\\Bridge", "data");
  for (const char* path : {"LS\\BRIDGE.", "ls/bridge", "c:LS\\\\BRIDGE", "\\zarpo\\.\\LS\\BRIDGE",
                           "C:\\ZARPO\\LS\\..\\LS\\BRIDGE  "}) {
    EXPECT_EQ(ReadFile(path).bytes, "data") << path;
  }
  EXPECT_EQ(WriteFile("LS\\BRIDGE.", "new"), DosError::kNone);
  // The write has to land in the existing Bridge, not in a new BRIDGE beside it.
  EXPECT_EQ(pc.Get("LS\\Bridge"), "new");

  EXPECT_EQ(ChangeDirectory("Bridge"), DosError::kNotFound);
  EXPECT_EQ(ChangeDirectory("LS"), DosError::kNone);
  EXPECT_EQ(ReadFile("BRIDGE").bytes, "new");
}

TEST(DosPaths, NeverLeaveTheirDrive) {
  Pc pc;
  using namespace std::string_literals;
  for (const std::string& path : {"..\\..\\X"s, "\\..\\X"s, "../../X"s, "..\\.. \\X"s, "D:X"s,
                                  ".:X"s, "X\0Y"s, "X*"s, "MISSING\\X"s}) {
    EXPECT_EQ(WriteFile(path, "data"), DosError::kNotFound) << path;
  }
}

TEST(Drives, DiskettesExistEvenWhenNotReady) {
  Pc pc;
  pc.Put("B:\\X", "");
  EXPECT_EQ(ProbeDrive('A'), DriveStatus::kNotReady);
  EXPECT_EQ(ProbeDrive('b'), DriveStatus::kReady);
  EXPECT_EQ(ProbeDrive('D'), DriveStatus::kInvalid);
}

TEST(FindFiles, MatchesOrdinaryFilesAsDosDoes) {
  Pc pc;
  for (const char* name : {"R.DB", "r.db3", "R.DAT", "RX.DB1", "PLAIN", ".hidden", "R.DB2\\X"}) {
    pc.Put(std::string("rfdata\\") + name, "");
  }
  // The ? may match nothing, so R.DB fits, while the folder R.DB2 is left out. A pattern without a
  // dot, as in the last search, finds just names without an extension.
  EXPECT_THAT(FindFiles("RFDATA\\R.db?"), ElementsAre("R.DB", "r.db3"));
  EXPECT_THAT(FindFiles("rfdata\\*.*"), ElementsAre("PLAIN", "R.DAT", "R.DB", "RX.DB1", "r.db3"));
  EXPECT_THAT(FindFiles("rfdata\\*"), ElementsAre("PLAIN"));
  EXPECT_FALSE(FileExists("*.*"));
  EXPECT_FALSE(FileExists(""));
}

TEST(Files, WhatIsNotAnOrdinaryFileCannotBeRead) {
  Pc pc;
  // An ordinary open for reading waits until a pipe has a writer. Here an error must come instead.
  ASSERT_EQ(mkfifo(pc.Path("PIPE").c_str(), 0600), 0);
  EXPECT_EQ(ReadFile("PIPE").error, DosError::kInputOutput);
  EXPECT_EQ(ReadFile("MISSING").error, DosError::kNotFound);
}

TEST(Files, AFullDiskLeavesTheOldFileWhole) {
  Pc pc;
  pc.Put("SETTINGS", "old");
  pc.Start([] {
    // No file may grow past 100 bytes, so saving 200 stops halfway, as on a full disk. With the
    // signal ignored, the write fails instead of ending the process.
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
    return static_cast<int>(ReplaceFile("SETTINGS", std::string(200, 'n')));
  });
  EXPECT_EQ(pc.ExitCode(), static_cast<int>(DosError::kDiskFull));
  EXPECT_EQ(pc.Get("SETTINGS"), "old");
  // SETTINGS alone remains, so a failed save may leave no unfinished copy.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pc.Path("")), {}), 1);
}

TEST(Files, AKillInTheMiddleOfASaveLeavesTheOldFileWhole) {
  Pc pc;
  pc.Put("SETTINGS", "old");
  const auto save_until_killed = [] {
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    // The signal comes when the file cannot grow past 100 bytes, and so kills the process in the
    // middle of the save. EXPECT_EXIT runs this in a child, so the limit does not stay with the
    // test.
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    (void)ReplaceFile("SETTINGS", std::string(200, 'n'));
  };
  EXPECT_EXIT(save_until_killed(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(pc.Get("SETTINGS"), "old");
  EXPECT_THAT(FindFiles("*.*"), ElementsAre("SETTINGS"));

  // A new save must work whatever the killed one left behind.
  EXPECT_EQ(ReplaceFile("SETTINGS", "new"), DosError::kNone);
  EXPECT_EQ(pc.Get("SETTINGS"), "new");
}

TEST(Files, UpdatingAndRenamingRespectWhatIsThere) {
  Pc pc;
  EXPECT_EQ(UpdateFile("A", "new"), DosError::kNotFound);
  pc.Put("A", "a");
  pc.Put("B", "b");
  // Case does not matter, so b names the existing B, which must not be replaced.
  EXPECT_EQ(RenameFile("A", "b"), DosError::kDenied);
  EXPECT_EQ(RenameFile("MISSING", "B"), DosError::kNotFound);
  std::filesystem::permissions(pc.Path("A"), std::filesystem::perms::owner_read);
  EXPECT_EQ(UpdateFile("A", "new"), DosError::kDenied);
  EXPECT_EQ(pc.Get("A") + pc.Get("B"), "ab");
}

}  // namespace
}  // namespace zarpo::test
