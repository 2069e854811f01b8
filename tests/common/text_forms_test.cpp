/*
 * Checks how numbers and texts are read and written, mostly by tables of input and expected
 * result. Numbers are set through pictures, printed, rounded and read back. File texts are turned
 * into the lines an editor would show, with tabs, encodings and end marks resolved, and changed at
 * a shown column. The item and byte readers are called in sequence, since each call goes on where
 * the last one stopped.
 */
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
  // The dollar and minus signs float up to the first digit. Halves round away from zero here,
  // -12.25 to -12.3, and a value that rounds to zero loses its minus. A number too wide for its
  // picture is written in full after a %, so 100 in two places gives %100.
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
  // A positive number gets a blank in the place of its sign, and each ends with a blank. Sixteen
  // significant digits are kept, so 0.1 + 0.2 prints as .3 while a third shows sixteen threes.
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
  // A comma stops the reading, so 1,000 gives 1. Words give 0, even inf, which the C library would
  // read as infinity.
  const std::pair<const char*, double> cases[] = {
      {" 12abc", 12}, {"-.5", -0.5}, {"+7", 7}, {"1,000", 1}, {"ALL", 0}, {"inf", 0}, {"", 0},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(LeadingNumber(text), expected) << text;
}

TEST(ShownLines, ReadAFileAsItsEditorShowsIt) {
  using testing::ElementsAre;
  // Tabs stop at every eighth column: two letters get six blanks, seven letters one. The mark \x1A
  // ends the text, and the byte order mark at the start isn't shown.
  EXPECT_THAT(ShownLines("\xEF\xBB\xBF"
                         "ab\tc\r\n\t\r\n1234567\t8\nx\x1A"
                         "ignored"),
              ElementsAre("ab      c", "        ", "1234567 8", "x"));
  // Anywhere but at the start, the byte order mark is a character like others, here one that the
  // code page lacks.
  EXPECT_THAT(ShownLines("ab\xEF\xBB\xBF"), ElementsAre("ab?"));
  // A CR alone ends a line too, as a CR LF does; a CR before it does not make it two.
  EXPECT_THAT(ShownLines("a\rb\r\rc\r\nd\n\re\r"), ElementsAre("a", "b", "", "c", "d", "", "e"));
}

// In UTF-8, a character is a column and reads as its code page byte; a file is UTF-8 when a byte
// order mark says so, or when all its bytes above 127 are UTF-8 and there is one at least.
TEST(ShownLines, ReadUtf8AsTheCodePageAndAnythingElseAsItIs) {
  const struct {
    std::string_view file, shown;
  } cases[] = {
      {"Vie \xC3\xA9t\xC3\xA9\tx", "Vie \x82t\x82 x"},
      {"\xEF\xBB\xBFVie \xC3\xA9t\xC3\xA9", "Vie \x82t\x82"},
      {"\xE2\x95\x90 \xC2\xA0 \xE2\x82\xAC \xE2\x99\xAA \xF0\x9F\x99\x82", "\xCD \xFF ? ? ?"},
      {"Vie \x82t\x82", "Vie \x82t\x82"},                  // Code page 437.
      {"\xC3\xA9 \x82", "\xC3\xA9 \x82"},                  // Not all UTF-8: the code page.
      {"\xC0\xA9 \xED\xA0\x80", "\xC0\xA9 \xED\xA0\x80"},  // Written too long, a surrogate.
      {"\xEF\xBB\xBF\x82\xC3\xA9", "?\x82"},               // Marked, with a stray byte.
  };
  for (const auto& [file, shown] : cases) {
    EXPECT_THAT(ShownLines(file), testing::ElementsAre(shown)) << file;
  }
}

TEST(ShownLines, SayWhereTextFollowsAnEndOfFileMark) {
  const std::pair<std::string_view, int> cases[] = {
      {"a\r\nb\r\n\x1A", 0},
      {"a\r\n\x1A \t\r\n\x1A\x1A\n", 0},
      {"a", 0},
      {"a\r\n\x1A"
       "b",
       2},
      {"a\r\nb\x1A\r\nc", 2},
      {"\x1A"
       "c",
       1},
      {"a\rb\r\x1A\xEF", 3},
  };
  for (const auto& [file, line] : cases) {
    EXPECT_EQ(ReadWrittenText(file).unread_from_line, line) << file;
  }
}

TEST(ShownLines, PutACharacterWhereItIsShown) {
  // Text behind the changed column must stay where it is shown. In a, tab, b the tab spans columns
  // 1 to 7: an X at 4 needs three blanks before it and keeps the tab, while an X at 7 uses the tab
  // up. Past the end of the line, blanks fill the gap.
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
    EXPECT_EQ(PutShownCharacter(line, column, 'X', TextEncoding::kCodePage), written)
        << line << ' ' << column;
    // Reading the line back proves that the character is shown at the column asked for.
    EXPECT_EQ(ShownLine(written, TextEncoding::kCodePage).substr(column, 1), "X")
        << line << ' ' << column;
  }
  // In UTF-8 a character of several bytes is one column, and is replaced whole.
  EXPECT_EQ(PutShownCharacter("L\xC3\xA4ser          01CS 0", 20, '1', TextEncoding::kUtf8),
            "L\xC3\xA4ser          01CS 1");
  // Column 1 is bytes 2 and 3, and both must go.
  EXPECT_EQ(PutShownCharacter("\xC3\xA4\xC3\xA4\xC3\xA4", 1, 'X', TextEncoding::kUtf8),
            "\xC3\xA4X\xC3\xA4");
  EXPECT_EQ(PutShownCharacter("\xC3\xA4\tb", 3, 'X', TextEncoding::kUtf8), "\xC3\xA4  X\tb");
}

TEST(Numbers, HalvesRoundToEvenAndNothingOverflows) {
  // Halves go to the even neighbour, unlike in number pictures. NAN gives 0 and infinity is held
  // at a billion, since converting either to int is undefined.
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
  // The empty line counts as an item with nothing in it.
  EXPECT_EQ(in.Text(), "");
  EXPECT_EQ(in.Line(), "whole, line");
  EXPECT_EQ(in.Text(), "");
  EXPECT_TRUE(in.ok());
  // A quoted empty text and the end both read as empty; ok() is what tells them apart.
  EXPECT_EQ(in.Text(), "");
  EXPECT_FALSE(in.ok());
}

TEST(ListedLine, AQuoteCannotShiftLaterItems) {
  // An inner double quote would end the item early and make the comma after it a separator, so it
  // becomes a single one.
  EXPECT_EQ(ListedLine({"3", Quoted("Jo \"JJ\", Sr"), "-2"}), "3,\"Jo 'JJ', Sr\",-2\r\n");
}

TEST(ByteReader, FailsForGoodPastTheEnd) {
  // The length is given because a zero byte lies inside the text.
  ByteReader in(
      std::string_view("\x34\x12"
                       "ab\0c\xFF",
                       7));
  EXPECT_EQ(in.U16(), 0x1234);
  // Text takes all four bytes but ends its result at the zero, which leaves one byte.
  EXPECT_EQ(in.Text(4), "ab");
  EXPECT_TRUE(in.ok());
  // Two bytes are wanted and one is left.
  EXPECT_EQ(in.I16(), 0);
  // Byte 0 exists, yet a failed reader keeps giving 0 even after a jump back.
  EXPECT_EQ(in.At(0).U8(), 0);
  EXPECT_FALSE(in.ok());
}

}  // namespace
}  // namespace zarpo::test
