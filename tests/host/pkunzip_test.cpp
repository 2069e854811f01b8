/*
 * Runs pkunzip on archives made by the host's zip command and by ZipArchive, then checks the exit
 * code and the files in rfdata. Code 0 stands for a complete run; a damaged or unusable member or
 * archive gives 1, while sound members are still unpacked. Directories in a member's name are
 * dropped.
 */
#include <cstdlib>

#include "platform/drives.h"
#include "sample/formats/zip_archive.h"
#include "tests/support/pc.h"

namespace zarpo::test {
namespace {

using testing::ElementsAre;

std::optional<int> Unzip(Pc& pc, const std::string& archive) {
  pc.StartProgram("pkunzip", {"-o", archive, "rfdata\\"});
  return pc.ExitCode();
}

TEST(Pkunzip, UnpacksWhatZipDeflatedAndKeepsADamagedMemberOut) {
  Pc pc;
  std::string rates;
  // 268,890 bytes, more than deflate's window of 32 KiB, so that the window has to wrap.
  for (int i = 0; i < 40000; ++i) rates += std::to_string(i) + "\r\n";
  pc.Put("A:\\DEEP\\LARGE.DB1", rates);
  pc.Put("A:\\EMPTY.DB3", "");
  const std::string zip = "cd '" + pc.Path("A:\\").string() + "' && zip -qr9 R.ZIP DEEP EMPTY.DB3";
  ASSERT_EQ(std::system(zip.c_str()), 0);
  std::string archive = pc.Get("A:\\R.ZIP");
  ASSERT_LT(archive.size(), rates.size() / 2);

  EXPECT_EQ(Unzip(pc, "a:\\r.zip"), 0);
  EXPECT_THAT(FindFiles("rfdata\\*.*"), ElementsAre("EMPTY.DB3", "LARGE.DB1"));
  EXPECT_TRUE(pc.Get("rfdata\\LARGE.DB1") == rates);
  EXPECT_THAT(ScreenText(), Not(HasSubstr("LARGE")));

  pc.Remove("rfdata");
  // Flips one bit amid the packed data of LARGE.DB1; EMPTY.DB3 has no data to damage.
  archive[archive.size() / 2] ^= 1;
  pc.Put("A:\\R.ZIP", archive);
  EXPECT_EQ(Unzip(pc, "A:\\R.ZIP"), 1);
  EXPECT_THAT(FindFiles("rfdata\\*.*"), ElementsAre("EMPTY.DB3"));
  EXPECT_THAT(pc.Output(), HasSubstr("Damaged: LARGE.DB1"));

  pc.Put("A:\\R.ZIP", archive.substr(0, 100));
  EXPECT_EQ(Unzip(pc, "A:\\R.ZIP"), 1);
  EXPECT_EQ(Unzip(pc, "NONE.ZIP"), 1);
}

TEST(Pkunzip, OverwritesInsideTheDirectoryAndNowhereElse) {
  Pc pc;
  pc.Put("rfdata\\one", "old");
  // What follows the last slash, backslash or colon is the name. ONE replaces the existing "one",
  // and ".." names no file, hence code 1.
  pc.Put("R.ZIP",
         sample::ZipArchive({{"../ONE", "1"}, {"..\\TWO", "2"}, {"C:THREE", "3"}, {"x/..", "4"}}));
  EXPECT_EQ(Unzip(pc, "R.ZIP"), 1);
  EXPECT_THAT(FindFiles("rfdata\\*.*"), ElementsAre("THREE", "TWO", "one"));
  EXPECT_EQ(pc.Get("rfdata\\one"), "1");
  EXPECT_THAT(FindFiles("*.*"), ElementsAre("R.ZIP", "pkunzip"));
}

}  // namespace
}  // namespace zarpo::test
