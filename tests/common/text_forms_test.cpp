#include <cmath>

#include "common/bytes.h"
#include "common/items.h"
#include "common/number_picture.h"
#include "common/numbers.h"
#include "common/shown_lines.h"
#include "tests/support/pc.h"

namespace zarpo::test {
namespace {

TEST(NumberPicture, SetsNumbers) {
  const struct {
    const char* picture;
    double value;
    const char* expected;
  } cases[] = {
      {" $$###,###", 999999, "  $999,999"},
      {" $$###,###", -1234.4, "   -$1,234"},
      {" $$###,###", 0, "        $0"},
      {"$$###,###K", 1000, "   $1,000K"},
      {"#########K", 12345.678, "    12346K"},
      {"##,###,###", -0.4, "         0"},
      {"####.#%", 0.04, "   0.0%"},
      {"####.#%", -12.25, " -12.3%"},
      {"####,###.#%", 9950, "   9,950.0%"},
      {"##", 100, "%100"},
      {"##", -10, "%-10"},
      {" $$###,###", 1e7, " %$10,000,000"},
      {"#####", NAN, "  NAN"},
  };
  for (const auto& [picture, value, expected] : cases) {
    EXPECT_EQ(FormatPicture(picture, value), expected) << picture << ' ' << value;
  }
}

TEST(Numbers, PrintedValuesAreShortAndReadBack) {
  const std::pair<double, const char*> cases[] = {
      {0, " 0 "},
      {-0.0, " 0 "},
      {1200, " 1200 "},
      {15000.5, " 15000.5 "},
      {-0.5, "-.5 "},
      {0.07, " .07 "},
      {0.1 + 0.2, " .3 "},
      {1.0 / 3, " .3333333333333333 "},
      {1e15, " 1000000000000000 "},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(PrintedValue(value), expected);
  EXPECT_EQ(LeadingNumber(PrintedValue(-2.5e300)), -2.5e300);
}

TEST(Numbers, LeadingNumberStopsAtTheFirstOtherCharacter) {
  const std::pair<const char*, double> cases[] = {
      {" 12abc", 12}, {"-.5", -0.5}, {"+7", 7}, {"1,000", 1}, {"ALL", 0}, {"inf", 0}, {"", 0},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(LeadingNumber(text), expected) << text;
}

TEST(ShownLines, ReadAFileAsItsEditorShowsIt) {
  using testing::ElementsAre;
  EXPECT_THAT(ShownLines("\xEF\xBB\xBF"
                         "ab\tc\r\n\t\r\n1234567\t8\nx\x1A"
                         "ignored"),
              ElementsAre("ab      c", "        ", "1234567 8", "x"));
  EXPECT_THAT(ShownLines("ab\xEF\xBB\xBF"), ElementsAre("ab\xEF\xBB\xBF"));
}

TEST(ShownLines, PutACharacterWhereItIsShown) {
  const struct {
    std::string_view line;
    int column;
    std::string_view written;
  } cases[] = {
      {"abcdef", 2, "abXdef"}, {"ab", 4, "ab  X"},        {"", 0, "X"},
      {"a\tb", 4, "a   X\tb"}, {"a\tb", 7, "a      Xb"},  {"a\tb", 0, "X\tb"},
      {"\t\tb", 9, "\t X\tb"}, {"\t\t", 20, "\t\t    X"}, {"abcdefghij\tk", 10, "abcdefghijX\tk"},
  };
  for (const auto& [line, column, written] : cases) {
    EXPECT_EQ(PutShownCharacter(line, column, 'X'), written) << line << ' ' << column;
    EXPECT_EQ(ExpandTabs(written).substr(column, 1), "X") << line << ' ' << column;
  }
}

TEST(Numbers, HalvesRoundToEvenAndNothingOverflows) {
  const std::pair<double, int> cases[] = {
      {12.5, 12}, {13.5, 14}, {-0.5, 0}, {-1.5, -2}, {NAN, 0}, {-INFINITY, -1000000000},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
}

TEST(ItemReader, ReadsItemsAndLinesUntilTheEnd) {
  ItemReader in(
      " 2.5 , \"a, b\" ,bare\r\n\r\nwhole, line\n\"\",\x1A"
      "after the mark");
  EXPECT_EQ(in.Integer(), 2);
  EXPECT_EQ(in.Text(), "a, b");
  EXPECT_EQ(in.Text(), "bare");
  EXPECT_EQ(in.Text(), "");
  EXPECT_EQ(in.Line(), "whole, line");
  EXPECT_EQ(in.Text(), "");
  EXPECT_TRUE(in.ok());
  EXPECT_EQ(in.Text(), "");
  EXPECT_FALSE(in.ok());
}

TEST(ListedLine, AQuoteCannotShiftLaterItems) {
  EXPECT_EQ(ListedLine({"3", Quoted("Jo \"JJ\", Sr"), "-2"}), "3,\"Jo 'JJ', Sr\",-2\r\n");
}

TEST(ByteReader, FailsForGoodPastTheEnd) {
  ByteReader in(
      std::string_view("\x34\x12"
                       "ab\0c\xFF",
                       7));
  EXPECT_EQ(in.U16(), 0x1234);
  EXPECT_EQ(in.Text(4), "ab");
  EXPECT_TRUE(in.ok());
  EXPECT_EQ(in.I16(), 0);
  EXPECT_EQ(in.At(0).U8(), 0);
  EXPECT_FALSE(in.ok());
}

}  // namespace
}  // namespace zarpo::test
