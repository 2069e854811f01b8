// The markup of note files.
#include <cmath>

#include "charts/data/item_text.h"
#include "charts/report/report_text.h"
#include "common/decimal_year.h"
#include "common/numbers.h"
#include "common/text.h"

namespace zarpo::charts {
namespace {

struct Limits {
  int lines, width;
};

constexpr Limits kScreenLimits{5, 78}, kPaperLimits{6600, 150};
constexpr int kLongestLine = 151, kLongestHeading = 40;

constexpr char kLayoutMark = '^', kItemMark = '{', kFieldMark = '\xB1', kDirectiveMark = '@';

// From the opening character to the closing one, as in {064}, {005,A65} and {211C}.
constexpr int kReferenceLength = 5, kValueLength = 9, kFontLength = 6;

// What lasts from one line of a file to the next.
struct NoteState {
  bool flowing = false;
  HeadingStyle heading;
};

struct Markup {
  int length = 1;                   // In the source line.
  std::optional<std::string> text;  // Markup that stands for no text leaves one blank.
};

int NumberAt(std::string_view text, int offset, int digits) {
  return RoundToInt(LeadingNumber(Slice(text, offset, digits)));
}

std::string TableValue(const GraphSetup& setup, std::string_view fields) {
  const int column = NumberAt(fields, 1, 3);
  const bool by_age = Slice(fields, 5, 1) == "A";
  const int year = NumberAt(fields, 6, 2) + (by_age ? 1 - setup.issue_age : 0);
  const bool exists = column >= 0 && column <= kLastColumn && year >= 0 && year <= kLastYear;
  return std::string(TrimRight(PrintedValue(exists ? std::trunc(setup.values[column][year]) : 0)));
}

HeadingStyle FontChoice(std::string_view fields) {
  return {NumberAt(fields, 1, 1), NumberAt(fields, 2, 1), NumberAt(fields, 3, 1),
          FirstLetter(Slice(fields, 4, 1))};
}

// The rest of the line begins with the at sign.
Markup ExpandDirective(const ReportSource& source, std::string_view rest, NoteState& state) {
  constexpr int kLength = 2;
  const char letter = FirstLetter(rest.substr(1));
  const Illustration& illustration = source.data.illustrations[0];
  if (letter == 'D') return {kLength, PrintedDate(source.today)};
  if (letter == 'P') return {kLength, illustration.product};
  if (letter == 'I') return {kLength, illustration.further_text};

  const int brace = Length(UpTo(rest, kItemMark));
  const std::string_view fields = rest.substr(brace);
  if (fields.empty()) return {kLength};
  if (letter == 'V') return {brace + kValueLength, TableValue(source.setup, fields)};
  if (letter != 'F') return {kLength};
  state.heading = FontChoice(fields);
  return {brace + kFontLength};
}

// An ordinary character counts as markup that stands for itself.
Markup ReadMarkup(const ReportSource& source, std::string_view rest, NoteState& state) {
  switch (rest.front()) {
    case kLayoutMark:
      state.flowing = !state.flowing;
      return {};
    case kItemMark:
      return {kReferenceLength, std::string(source.setup.definition.Text(NumberAt(rest, 1, 3)))};
    case kFieldMark:
      return {kReferenceLength, std::string(HeaderField(source.data, NumberAt(rest, 1, 3)))};
    case kDirectiveMark:
      return ExpandDirective(source, rest, state);
    default:
      return {1, std::string(1, rest.front())};
  }
}

std::string FormatTextLine(const ReportSource& source, std::string_view line, int width,
                           NoteState& state) {
  std::string text;
  for (int at = 0; at < std::min(Length(line), width);) {
    Markup markup = ReadMarkup(source, line.substr(at), state);
    if (markup.text && !state.flowing) {
      // The text takes as many columns as it covers in the source, so the rest stays in place.
      markup.length = std::max(markup.length, Length(*markup.text));
      markup.text->resize(markup.length, ' ');
    }
    text += markup.text.value_or(" ");
    at += markup.length;
  }
  return std::string(Left(text, kLongestLine));
}

}  // namespace

std::vector<ReportLine> NoteLines(const ReportSource& source, std::string_view note,
                                  Medium medium) {
  const Limits limits = medium == Medium::kScreen ? kScreenLimits : kPaperLimits;
  NoteState state;
  std::vector<ReportLine> lines;
  for (const std::string_view line : SplitLines(note)) {
    if (std::ssize(lines) == limits.lines) break;
    const std::string text = FormatTextLine(source, line, limits.width, state);
    if (medium == Medium::kScreen || state.heading.size <= 0) {
      lines.push_back({kReportMargin + std::string(TrimRight(text))});
    } else if (const auto heading = TrimRight(Left(text, kLongestHeading)); !heading.empty()) {
      lines.push_back({std::string(heading), state.heading});
    } else {
      lines.emplace_back();
    }
  }
  return lines;
}

}  // namespace zarpo::charts
