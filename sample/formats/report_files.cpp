/*
 * Turns a product's reports and paragraphs into its text and binary control files. The blocks of a
 * report become one template, in which placeholders are blanked and listed as variables, and lines
 * that begin with @ become rules. The rules of all reports gather in one CountedList, so the
 * templates must be made before the rules file; the slots of the paragraphs gather in another.
 * Blocks, lines, columns and paragraphs are numbered from 1. Finished templates and rules are run
 * through the proposal's own readers, and a failure there stops the program.
 */
#include "sample/formats/report_files.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "common/bytes.h"
#include "common/items.h"
#include "common/text.h"
#include "sample/formats/dos_text.h"

namespace zarpo::sample {
namespace {

using proposal::JoinLines;
using proposal::kTextWidth;
using proposal::Lines;
using std::to_string;

// The order here is the order in the file, and an entry's position is the block number that
// variables and rules refer to: the cover is block 3.
constexpr struct {
  std::string ReportSource::*text;
  std::string_view caption;
} kBlocks[] = {
    {&ReportSource::page_top, "PAGE TOP"},
    {&ReportSource::page_bottom, "PAGE BOTTOM"},
    {&ReportSource::cover, "COVER"},
    {&ReportSource::introduction, "INTRODUCTION"},
    {&ReportSource::after_value_page, "AFTER EACH VALUE PAGE"},
    {&ReportSource::after_values, "AFTER THE VALUES"},
    {&ReportSource::closing, "CLOSING"},
};

// The entries of a list that a file opens with its count.
struct CountedList {
  int count = 0;
  std::string entries;

  void Add(const std::string& entry) {
    ++count;
    entries += entry;
  }
  std::string Text() const { return ListedLine({to_string(count)}) + entries; }
};

void Require(bool condition, std::string_view complaint, std::string_view subject) {
  if (condition) return;
  std::cerr << "Report source: " << complaint << ": " << subject << '\n';
  std::abort();
}

// The name, kind and index, as every file lists them.
std::string FieldItems(const ProposalSource& source, const std::string& name) {
  Require(source.fields.contains(name), "no such field", name);
  const FieldRef field = source.fields.at(name);
  return Quoted(name) + Format(",%d,%d", static_cast<int>(field.kind), field.index);
}

// The line end that directly follows the opening of a raw string is dropped, or such a text would
// begin with an empty line.
Lines SourceLines(std::string_view text) {
  const std::string converted = DosText(text.substr(text.starts_with('\n') ? 1 : 0));
  Lines lines;
  for (const std::string_view line : SplitLines(converted)) lines.emplace_back(line);
  return lines;
}

// Blanks the placeholders of a line and lists them, under the number of its block or paragraph.
void TakePlaceholders(const ProposalSource& source, int owner, int line_number, std::string& line,
                      CountedList& list) {
  // Blanking keeps the length, so later columns in the line stay true: {age} at index 3 is listed
  // at column 4 and leaves five blanks. Each pass removes a brace, which ends the loop.
  for (std::size_t open = line.find('{'); open != line.npos; open = line.find('{')) {
    const std::size_t close = line.find('}', open);
    Require(close != line.npos, "open placeholder", line);
    const std::string name(Trim(line.substr(open + 1, close - open - 1)));
    list.Add(ListedLine(
        {to_string(owner), to_string(line_number), to_string(open + 1), FieldItems(source, name)}));
    line.replace(open, close - open + 1, close - open + 1, ' ');
  }
  // Checked after the blanking, so a placeholder at the end of the line does not count towards the
  // width.
  Require(Length(TrimRight(line)) <= kTextWidth, "line too wide", line);
}

std::string RuleText(const ProposalSource& source, const ReportSource& report,
                     const std::string& paragraph_name, int block, int line) {
  const auto paragraph =
      std::ranges::find(source.paragraphs, paragraph_name, &ParagraphSource::name);
  Require(paragraph != source.paragraphs.end(), "no such paragraph", paragraph_name);
  // Looks at the paragraph's own conditions, before the one for the report is added and hides that
  // there are none.
  Require(!paragraph->when.empty(), "paragraph without a condition", paragraph_name);
  // One file of rules serves all of a product's reports, so each rule says which it belongs to.
  std::vector<ConditionSource> conditions = paragraph->when;
  if (source.reports.size() > 1) {
    conditions.push_back({source.report_selection, Comparison::kEqual, report.selection});
  }
  std::string text = ListedLine({to_string(conditions.size()),
                                 to_string(paragraph - source.paragraphs.begin() + 1),
                                 to_string(block), to_string(line), "0"});
  for (const auto& [field, comparison, wanted] : conditions) {
    text += ListedLine({FieldItems(source, field)});
    text += ListedLine({to_string(static_cast<int>(comparison)), Quoted(DosText(wanted))});
  }
  return text;
}

std::string TemplateFile(const ProposalSource& source, const ReportSource& report,
                         CountedList& rules) {
  std::string line_counts, body;
  CountedList variables;
  int block = 0;
  for (const auto& [text, caption] : kBlocks) {
    Lines lines = SourceLines(report.*text);
    line_counts += (++block > 1 ? "," : "") + to_string(lines.size());
    int number = 0;
    for (std::string& line : lines) {
      ++number;
      if (line.starts_with('@')) {
        for (const std::string& name : SplitWords(std::exchange(line, "").substr(1))) {
          rules.Add(RuleText(source, report, name, block, number));
        }
      }
      TakePlaceholders(source, block, number, line, variables);
      // A rule that fails blanks the last character of its line, in whichever report.
      line = Quoted(std::string(TrimRight(line)) + ' ');
    }
    body += JoinLines({std::string(caption)}) + JoinLines(lines);
  }
  const std::string file =
      ListedLine({to_string(block), to_string(static_cast<int>(report.kind))}) +
      ListedLine({line_counts}) + body + JoinLines({"VARIABLES"}) + variables.Text() +
      ListedLine({to_string(report.graph_number)});
  Require(proposal::ScanTemplate(file).has_value(), "too many variables", report.selection);
  return file;
}

std::string ParagraphFile(const ProposalSource& source, CountedList& slots) {
  constexpr std::size_t kHeaderSize = 2, kIndexEntrySize = 8;
  // Offsets in the index count from 1. With two paragraphs the header and index take 2 + 2 * 8 =
  // 18 bytes, so the first text is at 19; if it has three lines of 2 + 78 bytes, the second is at
  // 259.
  const std::size_t data_start = kHeaderSize + kIndexEntrySize * source.paragraphs.size();
  ByteWriter index, data;
  index.I16(static_cast<int>(source.paragraphs.size()));
  int paragraph_number = 0;
  for (const ParagraphSource& paragraph : source.paragraphs) {
    ++paragraph_number;
    Lines lines = SourceLines(paragraph.text);
    // Taken before this paragraph's lines are added, so that it marks their start.
    index.F32(static_cast<float>(data_start + data.bytes().size() + 1));
    index.I16(0).I16(static_cast<int>(lines.size()));
    int number = 0;
    for (std::string& line : lines) {
      TakePlaceholders(source, paragraph_number, ++number, line, slots);
      // At full width, because a value is cut off where its line ends.
      data.I16(kTextWidth).Text(line, kTextWidth, ' ');
    }
  }
  return index.bytes() + data.bytes();
}

std::string ControlVariableFile(const ProposalSource& source, const std::string& name) {
  // A name left empty takes this fixed line, since looking it up would stop the program.
  return ListedLine({name.empty() ? "\"none\",2,0" : FieldItems(source, name)});
}

}  // namespace

std::map<std::string, std::string> ReportFiles(const ProposalSource& source) {
  std::map<std::string, std::string> files{
      {"ZOVECNT.CTL", ControlVariableFile(source, source.report_selection)},
      {"ZOVECN2.CTL", ControlVariableFile(source, source.date_selection)},
      {"ZOVECN3.CTL", ControlVariableFile(source, source.default_column)},
      {"ZOVECN4.CTL", ControlVariableFile(source, source.starting_year)},
  };
  CountedList rules, slots;
  for (const ReportSource& report : source.reports) {
    // Pads to two digits: "1" gives ZOVE01.CTL and "12" gives ZOVE12.CTL.
    const std::string number(Right("0" + report.selection, 2));
    files["ZOVE" + number + ".CTL"] = TemplateFile(source, report, rules);
  }
  // No rules are lost here: an @ line that names a paragraph would already have stopped the
  // program in RuleText.
  if (source.paragraphs.empty()) return files;

  Require(proposal::ReadSelectionRules(rules.Text()).has_value(), "too many rules or conditions",
          rules.Text());
  files["ZOVESEL.CTL"] = rules.Text();
  files["ZOVEDI2.CTL"] = ParagraphFile(source, slots);
  // ParagraphFile fills the slots, so it has to run before this line.
  files["ZOVEVAR.CTL"] = slots.Text() + ListedLine({"0", to_string(source.paragraphs.size())});
  return files;
}

}  // namespace zarpo::sample
