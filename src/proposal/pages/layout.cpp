#include "proposal/pages/layout.h"

#include <algorithm>

#include "common/numbers.h"
#include "proposal/data/people.h"

namespace zarpo::proposal {
namespace {

// What the blocks of text and the rows share on a page.
constexpr int kBodyLines = 52;
constexpr int kColumnsPerPage = 7, kColumnsPerLongPage = 12;
constexpr int kYoungestSummaryAge = 55, kOldestSummaryAge = 75, kSummaryStep = 5;
constexpr char kDoubleRule = '\xCD';

// The pages so far; the last is the one being filled.
class Book {
 public:
  Book(const AssembledText& text, const PageSetup& setup) : text_(text), setup_(setup) {}

  void StartPage() {
    pages_.push_back({Lines(setup_.paper ? setup_.paper->top_margin : 0)});
    AddBlock(kPageTop);
  }
  void EndPage() { AddBlock(kPageBottom); }
  void EndClosingPage() { Add(Lines(text_[kPageBottom].size())); }

  void Add(const Lines& lines) { Append(pages_.back().lines, lines); }
  void AddBlock(TextBlock block) { Add(text_[block]); }
  void AddAgentBlock() {
    if (!setup_.paper) return;
    const Lines& block = setup_.paper->agent_block;
    Add(block);
    pages_.back().lines_spared = kAgentBlockLines - static_cast<int>(block.size());
  }

  // How many rows fit on a page that also holds these blocks.
  int RoomBeside(std::initializer_list<TextBlock> blocks) const {
    int room = kBodyLines - setup_.line_adjustment;
    for (const TextBlock block : blocks) room -= static_cast<int>(text_[block].size());
    return std::max(room, 1);
  }

  Pages TakePages() { return std::move(pages_); }

 private:
  const AssembledText& text_;
  const PageSetup& setup_;
  Pages pages_;
};

// The screen spreads a few columns over its width and centres them.
ColumnGroup ScreenGroup(int first, int count) {
  constexpr int kRoom = kTextWidth - kYearAndAgeWidth;
  const int width = std::max(kCellWidth, kRoom / (count + 1));
  const int spare = kRoom - width * count, margin = RoundToInt(spare / 2.0);
  return {first, count, width, margin, spare - margin};
}

// On paper the thirteenth column opens a group at every pitch.
int GroupEnd(int first, const std::optional<Paper>& paper) {
  if (!paper) return first + kColumnsPerPage;
  if (first == 0 && !paper->long_lines) return kColumnsPerPage;
  return first < kColumnsPerLongPage ? kColumnsPerLongPage : kLastReportColumn;
}

// There is a group even without columns, which shows the years and ages.
std::vector<ColumnGroup> ColumnGroups(int column_count, const std::optional<Paper>& paper) {
  std::vector<ColumnGroup> groups;
  int first = 0;
  do {
    const int count = std::min(GroupEnd(first, paper), column_count) - first;
    groups.push_back(paper ? ColumnGroup{first, count, kCellWidth, /*margin=*/0, /*pad=*/1}
                           : ScreenGroup(first, count));
    first += count;
  } while (first < column_count);
  return groups;
}

int FirstSummaryAge(int first_age) {
  int age = kYoungestSummaryAge;
  while (age < first_age) age += kSummaryStep;
  return age;
}

void AddValuePages(Book& book, const TableView& view, const ColumnGroup& group) {
  const auto start_page = [&] {
    book.StartPage();
    book.AddBlock(kIntroduction);
    book.Add({Blanks(kTextWidth)});
    book.Add(ColumnHeadingLines(view, group));
  };
  const auto turn_page = [&] {
    book.AddBlock(kAfterValuePage);
    book.EndPage();
    start_page();
  };
  const int room = book.RoomBeside({kPageTop, kPageBottom, kIntroduction, kAfterValuePage});

  start_page();
  for (int year = view.first_year; year < view.last_year_shown; ++year) {
    if (year > view.first_year && (year - view.first_year) % room == 0) turn_page();
    book.Add({ValueRow(view, group, year)});
  }

  turn_page();
  const int issue_age = view.table.issue_age;
  for (int age = FirstSummaryAge(issue_age + view.first_year); age <= kOldestSummaryAge;
       age += kSummaryStep) {
    book.Add({ValueRow(view, group, age - issue_age)});
  }
  book.Add({ValueRow(view, group, view.last_year_shown - 1)});
  book.AddBlock(kAfterValues);
  book.EndPage();
}

// The first page takes one line more than the others. A page is begun only for a line to put on
// it, so a body that fills its last page exactly is not followed by one of headings alone.
void AddTextPages(Book& book, const Lines& body) {
  const int room = book.RoomBeside({kPageTop, kPageBottom});
  int left = 0;  // Lines that the page being filled still takes.
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (left == 0) {
      if (i > 0) book.EndPage();
      book.StartPage();
      left = i == 0 ? room + 1 : room;
    }
    book.Add({body[i]});
    --left;
  }
  if (!body.empty()) book.EndPage();
}

}  // namespace

Pages LayOutProposal(const AssembledText& text, const TableView& view, const PageSetup& setup) {
  Book book(text, setup);
  if (setup.print_kind == PrintKind::kComplete) {
    book.StartPage();
    book.AddBlock(kCover);
    book.AddAgentBlock();
    book.EndPage();
  }
  if (setup.print_kind != PrintKind::kClosing) {
    if (setup.report_kind == ReportKind::kTextOnly) {
      AddTextPages(book, text[kIntroduction]);
    } else {
      for (const ColumnGroup& group : ColumnGroups(view.table.column_count(), setup.paper)) {
        AddValuePages(book, view, group);
      }
    }
  }
  if (setup.paper && setup.print_kind != PrintKind::kValuePages) {
    book.StartPage();
    book.AddBlock(kClosing);
    book.EndClosingPage();
  }
  return book.TakePages();
}

std::vector<Lines> ScreenPages(const Pages& pages) {
  std::vector<Lines> shown;
  for (const Page& page : pages) {
    Lines& lines = shown.emplace_back();
    // A value too wide for its cell is cut off at the end of the row, which is as far as the
    // viewer shows, so that every line is one record of the file.
    for (const std::string& line : page.lines) lines.push_back(FitLeft(line, kTextWidth));
    lines.push_back(Repeat(kDoubleRule, kTextWidth));
  }
  return shown;
}

}  // namespace zarpo::proposal
