/*
 * Tests how a calculation finds zipped rate files, unpacks them and clears them away afterwards.
 * The fixture sets up rules that need the tables ONE, TWO and RATES, and each test decides where
 * archives lie, if there are any. A test then calls Calculate, answers the prompt if one appears,
 * and checks results, files, screen and log.
 */
#include "platform/drives.h"
#include "sample/formats/zip_archive.h"
#include "tests/calc/product.h"

namespace zarpo::test {
namespace {

using testing::ElementsAre;

class RateArchives : public Product {
 protected:
  RateArchives() {
    ExposeRates();
    InstallRules({Table("ONE.DB1", 1), Table("TWO.DB1", 2), Table("RATES.DB1", 3)});
  }

  // Its rate is 33.
  void PutArchive(const std::string& root, const std::string& name) {
    // The rate is the character code of the exclamation mark, which is 33.
    pc.Put(root + "rfdata\\" + name + ".zip",
           sample::ZipArchive({{name + ".DB1", "!\r\n"}, {name + ".DB3", "room"}}));
  }

  void ExpectLoadedAndReleased() {
    EXPECT_EQ(pc.ExitCode(), 0);
    EXPECT_THAT(std::span(block.result_vars).subspan(1, 3), ElementsAre(33, 33, 42));
    // The pattern would also match the unpacked .DB1 and .DB3 files, so their absence shows that
    // they were released.
    EXPECT_THAT(FindFiles("rfdata\\*.db?"), ElementsAre("RATES.DB1", "ratework.db"));
    EXPECT_EQ(pc.Get("rfdata\\ratework.db").size(), 450000);
    EXPECT_EQ(pc.Output(), "");
  }
};

TEST_F(RateArchives, WhatWasUnpackedIsReleasedAndWhatWasInstalledStays) {
  PutArchive("", "ONE");
  PutArchive("A:\\", "TWO");
  // The old work file has 3 bytes; the later check for 450000 shows that it was written anew.
  pc.Put("rfdata\\ratework.db", "old");
  Calculate();
  ExpectLoadedAndReleased();
  EXPECT_EQ(pc.TakeBeeps(), 0);
  EXPECT_EQ(pc.Get("loadcon.err"),
            "can't remove file rfdata\\ratework.db, rc=-1\r\n"
            "Unpacked: TWO.DB1\r\nUnpacked: TWO.DB3\r\n");
}

TEST_F(RateArchives, ThePromptAsksUntilADriveHoldsTheArchiveAndRemembersIt) {
  Calculate();
  EXPECT_EQ(ScreenText({.row = 9, .column = 10, .rows = 4, .columns = 62}),
            "║ Rate Files ONE not found in current or A drive             ║\n"
            "║ Which drive contains the rate file information? A          ║\n"
            "║ Please insert the disk, if necessary, and press ENTER      ║\n"
            "║ or press ESC to quit                                       ║\n");
  // The box begins at column 10, which puts the name ONE in columns 23 to 25. Its first and last
  // letters must stand out from the blanks at 22 and 26.
  for (const auto& [column, attribute] : {std::pair{22, 79}, {23, 120}, {25, 120}, {26, 79}}) {
    EXPECT_EQ(ReadCell({9, column}).attribute, attribute);
  }
  EXPECT_EQ(ScreenSave().cursor, (Cursor{{10, 60}, true}));
  pc.Press("F1 Tab");
  EXPECT_EQ(pc.TakeBeeps(), 1);

  pc.Type("q");
  EXPECT_EQ(ReadCell({10, 60}), (Cell{'q', 120}));
  pc.Type("b ");
  EXPECT_THAT(ScreenText(), HasSubstr("║Drive door is opened, close and press any key when ready"));
  EXPECT_FALSE(ScreenSave().cursor.visible);
  EXPECT_EQ(pc.TakeBeeps(), 3);

  // With a file on it drive B can be read, so the next key leads back to the prompt, which still
  // shows the b.
  pc.Put("B:\\OTHER", "");
  pc.Type(" ");
  EXPECT_EQ(ReadCell({10, 60}).character, 'b');
  // Both archives lie on B and a single Enter has to do: the drive given for ONE is used for TWO
  // without another prompt.
  PutArchive("B:\\", "ONE");
  PutArchive("B:\\", "TWO");
  pc.Press("Enter");
  ExpectLoadedAndReleased();
}

TEST_F(RateArchives, EscGivesUpAtThePromptAndAtTheDriveMessage) {
  // Enter accepts the proposed drive A, which holds nothing here, so the Esc after it answers the
  // drive message and not the prompt.
  for (const char* keys : {"Esc", "Enter Esc"}) {
    Calculate();
    pc.Press(keys);
    EXPECT_EQ(pc.ExitCode(), 11);
    EXPECT_THAT(ScreenText(), HasSubstr("║     Loading Rates      ║"));
    EXPECT_EQ(pc.Get("loadcon.err"), "zip file not found, errno=2\r\n");
  }
}

TEST_F(RateArchives, AnExtractorThatFailsLeavesTheRateFileMissing) {
  pc.PutScript("pkunzip", "echo \"$*\"; exit 1");
  PutArchive("A:\\", "ONE");
  ExpectFailure("Can't open file A:\\rfdata\\ONE.zip  - rfdata\\ONE.DB1", 255);
  // The archive on A is still there, so the changed message shows that the current drive is
  // searched first.
  PutArchive("", "ONE");
  ExpectFailure("Can't open file rfdata\\ONE.DB1  - rfdata\\ONE.DB1", 255);
  EXPECT_THAT(pc.Get("loadcon.err"), HasSubstr("-o rfdata\\ONE.zip rfdata\\\nerrno="));
}

TEST_F(RateArchives, AReleaseWithoutAReserveOnlyLogsIt) {
  InstallRules({Table("ONE.DAT")});
  // The archive holds no ONE.DB3, so the release has nothing to rename. The rate has been loaded
  // all the same, and the calculation still ends with 0.
  pc.Put("rfdata\\ONE.zip", sample::ZipArchive({{"ONE.DAT", "!\r\n"}}));
  EXPECT_EQ(Calculate(), 0);
  EXPECT_THAT(pc.Get("loadcon.err"),
              testing::EndsWith("Unpacked: ONE.DAT\r\n"
                                "can't rename file rfdata\\ONE.db3, rc=-1\r\n"
                                "can't open file ratework.db, errno=2\r\n"));
}

}  // namespace
}  // namespace zarpo::test
