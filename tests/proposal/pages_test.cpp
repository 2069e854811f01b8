/*
 * Runs the proposal program and checks whole pages as they reach the printer or the screen file.
 * The expected pages are put together from small pieces that add up to a fixed number of lines, so
 * a row gained or lost shows at once. Helpers cut the output at form feeds or at the word that
 * ends a group of columns. The tests then vary the printer, the print mode, the number of columns
 * and years, and the length of the text to move the page breaks.
 */
#include "tests/proposal/fixture.h"

namespace zarpo::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;
using ProposalPages = ProposalTest;

// Returns what stands before each end mark and drops whatever follows the last one, such as the
// printer's final reset. Empty pieces are kept, so the number of pieces is the number of end
// marks.
std::vector<std::string> Split(const std::string& text, const std::string& end) {
  std::vector<std::string> pieces;
  for (std::size_t at = 0, next; (next = text.find(end, at)) != text.npos; at = next + end.size()) {
    pieces.push_back(text.substr(at, next - at));
  }
  return pieces;
}

std::string Empty(int lines) { return Times(lines, "\r\n"); }

std::string Footer(int page, int total) {
  // The date brings the line to 78 characters, and the form feed takes the place of a line end.
  return FitLeft(Format("PAGE  %d OF %d", page, total), 68) + "03-07-1991\f";
}

// The first column of each group, taken from the headings of its summary page.
std::vector<int> GroupStarts(const std::string& proposal) {
  std::vector<int> starts;
  // "Done" closes a group's summary page, so a piece runs from the end of the group before it, and
  // the first "No." in it belongs to the group's first column.
  for (const std::string& group : Split(proposal, "Done")) {
    starts.push_back(std::stoi(group.substr(group.find("No.") + 3)));
  }
  return starts;
}

TEST_F(ProposalPages, AWholePrintedProposal) {
  Start(kPrintAll);
  const std::string top = Empty(3) + TextLine("TOP 3/7/91"), bottom = TextLine("BOTTOM");
  const std::string head = top + TextLine("Face 100,000.00") + TextLine("") +
                           Times(2, Blanks(29) + "\r\n") +
                           "              Cash      Cash \r\n"
                           "Year Age      No.1      No.2 \r\n"
                           "---- --- --------- --------- \r\n";
  // Sixty lines stand above each footer.
  const std::string cover = top + TextLine("Aged 70") + TextLine("") +
                            " Prepared by:\r\n"
                            "              Dana Hartwell                        \r\n"
                            "              400 Meridian Avenue             \r\n"
                            "              Suite 210\r\n"
                            "              Springfield, IL  62701-1234\r\n"
                            "              217-555-0142\r\n"
                            "\r\n" +
                            bottom + Empty(46);
  // The head takes 11 lines, the years 3 and the two texts 2, so 44 empty lines bring the page to
  // 60.
  const std::string values = head +
                             "   1  71     1,001     2,001 \r\n"
                             "   2  72     1,002     2,002 \r\n"
                             "   3  73     1,003     2,003 \r\n" +
                             TextLine("More") + bottom + Empty(44);
  // A summary lists ages from 60 to 75 in steps of five, as far as they lie ahead, and then the
  // last year with values. At 70 that leaves age 75, which is year 5 and has no values, followed
  // by year 3.
  const std::string summary = head +
                              "   5  75         0         0 \r\n"
                              "   3  73     1,003     2,003 \r\n" +
                              TextLine("Done") + bottom + Empty(45);
  const std::string closing = top + TextLine("Sign here") + Empty(55);
  // The printer is reset before the first page and after the last.
  EXPECT_EQ(pc.Printed(), "\033@" + cover + Footer(1, 4) + values + Footer(2, 4) + summary +
                              Footer(3, 4) + closing + Footer(4, 4) + "\033@");

  // Printed by themselves, the value pages are numbered from 1 and the total counts just them.
  Start(kPrintValues);
  EXPECT_EQ(pc.Printed(), "\033@" + values + Footer(1, 2) + summary + Footer(2, 2) + "\033@");

  // The fifth answer turns the footers off. The page then ends right after its text instead of
  // being filled up to 60 lines.
  SetOptions(R"("Y","N","N","ALL","N","N")");
  Start(kPrintClosing);
  EXPECT_EQ(pc.Printed(), "\033@" + top + TextLine("Sign here") + "\r\n\f\033@");
}

TEST_F(ProposalPages, EveryPrinterInEveryMode) {
  const struct {
    int type;
    std::string reset, condensed;
    int footer_line;  // When condensed; one less otherwise.
  } kPrinters[] = {
      {1, "\033E", "\033&k2S", 59}, {2, "\033E", "\033&k2S", 62},
      {3, "\033@", "\033\017", 62}, {4, "", "\033\017", 62},
      {5, "\033@", "", 62},         {6, "\033\032I", "\033*0\033[", 62},
      {9, "", "\033\017", 62},      {-1, "\033@", "\033\017", 62},
  };
  block.int_vars[1] = 35;
  // Issue age 35 and 70 years reach age 105, the last for which values are loaded.
  SetColumns(14, 70);
  for (const auto& [type, reset, condensed, footer_line] : kPrinters) {
    for (const int mode : {1, 2, 3}) {
      SCOPED_TRACE(Format("printer %d, mode %d", type, mode));
      SetPrinter(static_cast<PrinterType>(type), static_cast<PrintMode>(mode));
      Start(kPrintAll);
      const std::string printed = pc.Printed();
      EXPECT_THAT(printed, StartsWith(reset + (mode == 1 ? condensed : "") +
                                      Empty(type == 1 ? 0 : 3) + "TOP"));

      const bool long_lines = mode != 2 && type != 5;
      // Long lines hold twelve columns. Short ones hold seven, but a new group also begins after
      // column 12, so the second group has just columns 8 to 12.
      EXPECT_EQ(GroupStarts(printed), (long_lines ? std::vector{1, 13} : std::vector{1, 8, 13}));
      // Each group has two pages of years and a summary.
      const int total = long_lines ? 8 : 11;
      EXPECT_THAT(printed, EndsWith(Footer(total, total) + reset));
      const std::vector<std::string> pages = Split(printed, "\f");
      ASSERT_EQ(pages.size(), total);
      for (const std::string& page : pages) {
        // The footer has no line end of its own, hence the one added to the count.
        EXPECT_EQ(std::ranges::count(page, '\n') + 1, footer_line - (mode == 1 ? 0 : 1));
      }
      // 52 lines less four of text hold 48 rows, or 47.
      EXPECT_THAT(pages[2], HasSubstr(mode == 1 ? "- \r\n  49  84" : "- \r\n  48  83"));
    }
  }
}

TEST_F(ProposalPages, TheScreenCentresItsGroupsInRecordsOfEightyBytes) {
  block.int_vars[1] = 58;
  SetColumns(17, 30);
  block.column_values[1][2] = 999999.5;  // A million once it is rounded.
  block.column_values[7][1] = 1e12;      // Too wide even in thousands.
  SetOptions(R"("Y","Y","Y","ALL","Y","Y")");
  Start(kShowProposal);
  const std::string file = pc.Get("FINAL.OUT");
  // On the screen a new group starts every seven columns, with no extra break after column 12.
  EXPECT_THAT(GroupStarts(file), ElementsAre(1, 8, 15));
  // 78 characters and the two of the line end make the record of 80 bytes.
  for (const std::string& line : Split(file, "\r\n")) EXPECT_EQ(line.size(), 78) << line;
  // Year and age take 8 characters and seven cells of ten fill the line to 78, so the oversized
  // amount in column 7 is cut off after ten characters.
  EXPECT_THAT(file, HasSubstr(TextLine("1992  59    $1,001    $2,001    $3,001    $4,001    $5,001"
                                       "    $6,001%$1,000,00") +
                              TextLine("1993  60   $1,000K    $2,002    $3,002    $4,002    $5,002"
                                       "    $6,002    $7,002")));
  // Three columns are spread out to 17 characters each. The client is 58 in 1991, so ages 60, 65,
  // 70 and 75 fall in years 2, 7, 12 and 17, and the last row is year 30 at age 88.
  EXPECT_THAT(
      file,
      EndsWith(TextLine("          Year Age            No.15            No.16            No.17") +
               TextLine("                              E.O.Y            E.O.Y            E.O.Y") +
               TextLine("          1993  60          $15,002          $16,002          $17,002") +
               TextLine("          1998  65          $15,007          $16,007          $17,007") +
               TextLine("          2003  70          $15,012          $16,012          $17,012") +
               TextLine("          2008  75          $15,017          $16,017          $17,017") +
               TextLine("          2021  88          $15,030          $16,030          $17,030") +
               TextLine("Done") + TextLine("BOTTOM") + TextLine(Repeat('\xCD', 78))));
}

// The first page of the body holds 50 of its lines, the others 49, and no page holds none.
TEST_F(ProposalPages, ATextOnlyReportHasItsOwnMenuAndBreaksItsBody) {
  // A reference, so the changes below reach the product itself; Install must then write the files
  // anew in each round.
  sample::ReportSource& report = product.reports[0];
  report.kind = sample::ReportKind::kTextOnly;
  for (const auto& [lines, per_page] : {std::pair(100, std::vector<std::size_t>{0, 50, 49, 1, 0}),
                                        {99, {0, 50, 49, 0}},
                                        {50, {0, 50, 0}}}) {
    SCOPED_TRACE(Format("%d lines", lines));
    report.introduction = Times(lines, "Body\n");
    Install();
    Start();
    EXPECT_THAT(ScreenText(), HasSubstr("A - Display the report"));
    pc.Type("ba");
    std::vector<std::size_t> body_lines;
    for (const std::string& page : Split(pc.Printed(), "\f")) {
      // The pieces count how often "Body" stands on the page. The zeros at both ends of the
      // expected lists are the cover and the closing page.
      body_lines.push_back(Split(page, "Body").size());
    }
    EXPECT_EQ(body_lines, per_page);
    const int total = static_cast<int>(per_page.size());
    EXPECT_THAT(pc.Printed(), EndsWith(Footer(total, total) + "\033@"));
  }
}

TEST_F(ProposalPages, APageFullOfTextStillTakesOneRow) {
  // Sixty lines are more than a page has room for beside its table. Each of the three years must
  // still get a page, which makes 4 with the summary; a page without any row would bring the
  // printing no further.
  product.reports[0].introduction = Times(60, "Long\n");
  Install();
  Start(kPrintValues);
  EXPECT_THAT(pc.Printed(), EndsWith(Footer(4, 4) + "\033@"));
}

TEST_F(ProposalPages, APrinterThatIsNotReadyCanBeGivenUpOrIgnored) {
  Start();
  // A directory in place of the printer's file makes it impossible to open for writing. It has to
  // be created after Start, which removes whatever bears that name.
  std::filesystem::create_directory(pc.root() / "LPT1.PRN");
  pc.Type(kPrintAll);
  EXPECT_THAT(ScreenText(), HasSubstr("PRINTER IS NOT READY"));
  pc.Press("Esc");
  EXPECT_THAT(ScreenText(), HasSubstr("PRINT/DISPLAY MENU"));
  EXPECT_THAT(ScreenText(), Not(HasSubstr("Press [I]")));
  pc.Type("caI");
  EXPECT_THAT(ScreenText(), HasSubstr("CANNOT PRINT ON LPT1:"));
}

}  // namespace
}  // namespace zarpo::test
