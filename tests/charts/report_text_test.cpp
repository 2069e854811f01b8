/*
 * Checks the wording and spacing of report text: column headings, table rows, notes with their
 * markup and the closing lines of a page. The fixture builds one ReportSource over its settings,
 * data and setup members, and a test changes those members before it calls the report functions.
 * Note hands a text to NoteLines through that source, for paper unless the test names another
 * medium.
 */
#include "charts/report/report_text.h"

#include <gmock/gmock.h>

#include "common/text.h"

namespace zarpo::charts {
namespace {

using testing::ElementsAre;

class ReportTextTest : public testing::Test {
 protected:
  ReportTextTest() {
    data.illustrations[0] = {.product = "LIFE", .further_text = "B", .agent = "Sam Roe"};
    data.header_fields = {"", "12", "sixty"};
    setup.issue_age = 45;
    setup.definition.Set(64, "Pat Doe");
    setup.definition.Set(66, "Al");
    setup.values[5][21] = 1234567.9f;
    setup.values[3][21] = -12.25f;
  }

  std::vector<ReportLine> Note(std::string_view text, Medium medium = Medium::kPaper) {
    return NoteLines(source, text, medium);
  }

  Settings settings;
  ChartData data;
  GraphSetup setup;
  // Stays below the three members it takes, as members are initialised in the order of their
  // declaration.
  ReportSource source{settings, data, setup, {1991, 3, 7}};
};

TEST_F(ReportTextTest, ColumnsNarrowAsSeriesAreAdded) {
  const Series amount{.column = 5, .legend = {"Guaranteed", "Value"}};
  // The middle series has no legend, so the headings above it are blank. Its -12.25 prints as
  // -12.3%, a half being rounded away from zero, and age 66 is issue age 45 plus year 21.
  setup.series = {amount, {.column = 3, .format = SeriesFormat::kPercent}, amount};
  settings.age_offset = 0;
  EXPECT_THAT(
      ReportColumnHeadings(source),
      ElementsAre("           End     ",
                  "            of            Guaranteed                        Guaranteed",
                  "           Year Age            Value                             Value",
                  "           ---- ---    -------------    -------------    -------------"));
  EXPECT_EQ(ReportRow(source, {21}),
            "            21   66        1,234,568           -12.3%        1,234,568");

  // Seven series leave less room for each: the legend "Guaranteed" is cut to nine characters, and
  // the caption or label of a row to eight.
  setup.series.assign(7, amount);
  setup.row_label_kind = 'N';
  setup.row_label_caption = "Policy year";
  EXPECT_EQ(Left(ReportColumnHeadings(source)[1], 29), "          Guarantee Guarantee");
  EXPECT_EQ(Left(ReportColumnHeadings(source)[2], 19), " Policy y     Value");
  EXPECT_EQ(Left(ReportRow(source, {21}), 29), "      21  1,234,568 1,234,568");
  setup.row_label_kind = 'F';
  EXPECT_EQ(Left(ReportRow(source, {21, "Retirement"}), 19), " Retireme 1,234,568");
}

TEST_F(ReportTextTest, Markup) {
  // Normally a field keeps the columns of its line: "Al" is padded to the five characters of
  // {066}, and "Pat Doe" covers the first two letters of "abcd". A caret prints a blank and
  // switches this padding off, or on again. The \xB1 literal is split because the hex escape would
  // otherwise take in the digits 003.
  const std::pair<std::string, std::string> cases[] = {
      {"Name: {064}     x", "Name: Pat Doe   x"},
      {"{064}abcd", "Pat Doecd"},
      {"{066}|{999}|", "Al   |     |"},
      {"^{064}, {066}{999}.^{066}|", " Pat Doe, Al. Al   |"},
      {"^\xB1"
       "003] @D @P@I",
       " sixty 03-07-1991 LIFEB"},
      {"^@V{005,A65}@V {003,Y21}@V{020,Y21}@V{005,A10}", "  1234567-12 0 0"},
      {"a@Xb @V", "a b"},
      {"{0", ""},
      {Repeat('x', 160), Repeat('x', 150)},
      {'^' + Repeat('x', 145) + "{064}", ' ' + Repeat('x', 145) + "Pat D"}};
  for (const auto& [line, text] : cases) EXPECT_EQ(Note(line).at(0).text, ' ' + text) << line;
  EXPECT_EQ(Note("^\r\n{066}|").at(1).text, " Al|") << "the layout lasts beyond its line";
}

TEST_F(ReportTextTest, FontsAreForPaperAndTheScreenTakesFiveLines) {
  // On paper, 211C becomes the font {2, 1, 1, 'C'}, and the line under it is cut to 40 characters.
  // The screen cuts it to 78, and there a font line still counts as one of the five, so "6" is
  // dropped.
  const std::string note = "@F{211C}\r\n" + Repeat('H', 90) + "\r\n@F{100L}\r\nplain\r\n5\r\n6\r\n";
  EXPECT_THAT(Note(note), ElementsAre(ReportLine{}, ReportLine{Repeat('H', 40), {{2, 1, 1, 'C'}}},
                                      ReportLine{" "}, ReportLine{" plain"}, ReportLine{" 5"},
                                      ReportLine{" 6"}));
  EXPECT_THAT(Note(note, Medium::kScreen),
              ElementsAre(ReportLine{" "}, ReportLine{' ' + Repeat('H', 78)}, ReportLine{" "},
                          ReportLine{" plain"}, ReportLine{" 5"}));
}

TEST_F(ReportTextTest, EndOfAPage) {
  setup.footer_lines = {"", "Footer"};
  setup.tail_note = "Tail";
  settings.prints_prepared_by = true;
  // The agent's name comes from the illustration and stands above these three lines. They are
  // centred, so "Town" begins one column to the right of "Street".
  settings.prepared_by = {"Office", "Street", "Town"};
  std::string text;
  for (const ReportLine& line : ReportEnd(source)) text += line.text + '\n';
  EXPECT_EQ(text,
            "\n\n"
            "                   Footer\n"
            " Tail\n\n"
            "   Prepared by:                     Sam Roe\n"
            "                                    Office\n"
            "                                    Street\n"
            "                                     Town\n\n\n");
}

}  // namespace
}  // namespace zarpo::charts
