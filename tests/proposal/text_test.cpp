#include "common/bytes.h"
#include "proposal/text/assembly.h"
#include "sample/formats/dos_text.h"
#include "tests/proposal/fixture.h"

namespace zarpo::test {
namespace {

using namespace proposal;
using namespace std::string_literals;
using sample::DosText;

class ProposalText : public ProposalTest {
 protected:
  // The blocks with "|" between them and "/" behind each line, or what went wrong.
  std::string Assembled(std::string_view report = "07") {
    auto text = BuildText("T", report, FieldReader(block, true));
    if (!text) return std::string(text.problem().what) + ' ' + text.problem().file;
    std::string all;
    for (const Lines& lines : *text) {
      for (const std::string& line : lines) all.append(TrimRight(line)) += '/';
      all += '|';
    }
    return all;
  }

  // Written by hand, so that the readers are not only tested against our own writers.
  void PutHandWrittenFiles() {
    pc.Put("T.PDF\\ZOVE07.CTL", DosText(R"(3,1
1,3,1
top, with a comma
Top
second
"Marked *, twice *"
Replaced
Age:
third
Face:
variables
4
2,3,6,age
1,1
3,1,72,face
2,3
3,1,0,nowhere
1,1
1,1,1,unused
1,0
3
)"));
    pc.Put("T.PDF\\ZOVESEL.CTL", DosText(R"(5
1,1,2,1,8
young,1,1
3,35
1,1,2,1,0
male,3,1
1,m
2,2,2,2,0
female,3,1
1,F
large,2,3
5,100000
1,9,2,2,0
any,1,1
2,0
0,1,3,1,1
)"));
    pc.Put("T.PDF\\ZOVEVAR.CTL", DosText("1\n2,2,7,date\n7,5\n0,2\n"));
    ByteWriter data;
    data.I16(0).F32(0).I16(0).I16(0).F32(19).I16(0).I16(2);
    pc.Put("T.PDF\\ZOVEDI2.CTL", data.I16(3).Bytes("One").I16(3).Bytes("On:").bytes());
  }
};

TEST_F(ProposalText, ParagraphsGoInAndValuesFollowTheirLines) {
  PutHandWrittenFiles();
  EXPECT_EQ(Assembled(),
            "Top/|Marked  , twice/One/On:   3/7/91/NO DATA ENTERED FOR PARAGRAPH  9//Age: 70/|"
            "Face:" +
                Blanks(66) + "100,000/|||||");
  EXPECT_EQ(pc.Get("FINTMP.OUT").size(), 8 * 80);
}

TEST_F(ProposalText, OnlyTheTemplateAndSelectedParagraphsMustExist) {
  PutHandWrittenFiles();
  pc.Put("T.PDF\\ZOVEDI2.CTL", pc.Get("T.PDF\\ZOVEDI2.CTL").substr(0, 25));
  EXPECT_EQ(Assembled(), "DAMAGED FILE T.PDF\\ZOVEDI2.CTL");
  pc.Remove("T.PDF\\ZOVEDI2.CTL");
  EXPECT_EQ(Assembled(), "CANNOT READ T.PDF\\ZOVEDI2.CTL");
  pc.Remove("T.PDF\\ZOVEVAR.CTL");
  EXPECT_THAT(Assembled(), HasSubstr("/NO DATA ENTERED FOR PARAGRAPH  2/"));
  pc.Put("T.PDF\\ZOVESEL.CTL", "51\r\n" + Times(51, "0,1,1,1,1\r\n"));
  EXPECT_EQ(Assembled(), "DAMAGED FILE T.PDF\\ZOVESEL.CTL");
  pc.Remove("T.PDF\\ZOVESEL.CTL");
  EXPECT_THAT(Assembled(), HasSubstr("|Marked *, twice */Replaced/Age: 70/|"));
}

TEST_F(ProposalText, ARuleForAParagraphBelowOneIsAFaultOfTheRules) {
  PutHandWrittenFiles();
  for (const char* paragraph : {"0", "-1"}) {
    pc.Put("T.PDF\\ZOVESEL.CTL", DosText("1\n1,"s + paragraph + ",2,1,0\nany,1,1\n2,0\n"));
    EXPECT_EQ(Assembled(), "DAMAGED FILE T.PDF\\ZOVESEL.CTL") << paragraph;
  }
}

TEST_F(ProposalText, TheSampleWriterKeepsEachReportsRulesToItself) {
  product.reports.push_back({.selection = "8", .page_top = "A\nB", .cover = "Whole\n@senior"});
  Install();
  block.int_vars[2] = 8;
  EXPECT_EQ(Assembled("08"), "A/B/||Whole/Aged 70//|||||");
}

TEST(Conditions, CompareTextsOrWholeAmounts) {
  for (const auto& [value, comparison, text, holds] : {std::tuple("\0M"s, 1, "m ", true),
                                                       {"30", 1, "30.0", false},
                                                       {"NY", 2, "ny", false},
                                                       {"30", 3, "35", true},
                                                       {"35", 3, "35", false},
                                                       {"100,000.00", 4, "99999", true},
                                                       {"35", 4, "35", false},
                                                       {"35", 5, "35", true},
                                                       {"30", 5, "35", false},
                                                       {"word", 6, "0", true},
                                                       {"1", 7, "1", false}}) {
    EXPECT_EQ(TestCondition({{}, static_cast<Comparison>(comparison), text}, value), holds)
        << value << ' ' << comparison << ' ' << text;
  }
}

TEST(Slots, OverwriteInsideALineAndAppendAtItsEnd) {
  for (const auto& [column, filled] :
       {std::pair(1, "123e:"), {4, "Nam12"}, {5, "Name123"}, {6, "Name123"}, {7, "Name: 123"}}) {
    std::string line = "Name:";
    FillSlot(line, column, "123");
    EXPECT_EQ(line, filled);
  }
}

}  // namespace
}  // namespace zarpo::test
