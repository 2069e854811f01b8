#include "proposal/exports/dif.h"

#include <algorithm>

#include "common/items.h"
#include "common/numbers.h"
#include "proposal/lines.h"

namespace zarpo::proposal {
namespace {

std::string Topic(const std::string& name, int number) {
  return JoinLines({name, "0," + std::to_string(number), Quoted("")});
}

std::string Directive(const std::string& name) { return JoinLines({"-1,0", name}); }

// A double quote would end the text early. An apostrophe in its place is no good either: at the
// start of a text a spreadsheet takes it for the mark of a text, and drops it.
constexpr char kQuoteStandIn = '`';

std::string TextValue(std::string_view text) {
  std::string inside(text.empty() ? " " : text);
  std::ranges::replace(inside, '"', kQuoteStandIn);
  return JoinLines({"1,0", Quoted(inside)});
}

std::string NumberValue(double value) { return JoinLines({"0," + NumberText(value), "V"}); }

}  // namespace

std::string DifFile(const ValueTable& table, int last_year) {
  std::string file = Topic("TABLE", 1) + Topic("VECTORS", table.column_count() + 2) +
                     Topic("TUPLES", last_year + kHeadingLines) + Topic("DATA", 0);
  for (int line = 0; line < kHeadingLines; ++line) {
    const bool last = line + 1 == kHeadingLines;
    file += Directive("BOT") + TextValue(last ? "Year" : "") + TextValue(last ? "Age" : "");
    for (const ReportColumn& column : table.columns) file += TextValue(column.headings[line]);
  }
  for (int year = 1; year <= last_year; ++year) {
    file += Directive("BOT") + NumberValue(year) + NumberValue(table.issue_age + year - 1);
    for (const ReportColumn& column : table.columns) file += NumberValue(column.values[year]);
  }
  return file + Directive("EOD");
}

}  // namespace zarpo::proposal
