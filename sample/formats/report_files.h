// A product's report control files (ZOVE*.CTL), made from text that looks like the proposal.
//
//   .fields = {{"name", {FieldKind::kText, 1}}, {"age", {FieldKind::kInteger, 1}}},
//   .reports = {{.selection = "1", .cover = R"(
//   Prepared for {name}
//   @senior junior
//   )"}},
//   .paragraphs = {{"senior", {{"age", Comparison::kAtLeast, "60"}}, R"(
//   At {age} you may retire early.
//   )"}, ...},
//
// Texts are UTF-8 and at most 78 columns wide; a line end that opens a text does not count.
//
// A placeholder stands where its value begins and is itself printed as blanks; it may be widened,
// as in {face      }. Values overwrite and never push the text along: an amount comes with its
// cents, a character variable takes 2 columns and a text variable 21, whatever it holds.
//
// A line that begins with "@" names the paragraphs that may go in there. Those whose conditions
// hold are put in, and one empty line follows in any case.
//
// A mistake in the source stops the program with a message.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/shared_block.h"
#include "proposal/text/report_template.h"
#include "proposal/text/selection_rules.h"

namespace zarpo::sample {

using proposal::Comparison;
using proposal::ReportKind;

struct ReportSource {
  std::string selection;  // The value of the report selection variable that picks it, such as "1".
  ReportKind kind = ReportKind::kValuePages;
  int graph_number = 1;
  std::string page_top, page_bottom, cover;
  std::string introduction;  // Above the table on each value page; the body of a text-only report.
  std::string after_value_page, after_values, closing;
};

struct ConditionSource {
  std::string field;
  Comparison comparison;
  std::string text;
};

struct ParagraphSource {
  std::string name;
  std::vector<ConditionSource> when;  // One to four, all of which must hold.
  std::string text;
};

struct ProposalSource {
  std::map<std::string, FieldRef> fields;  // By the names in placeholders and conditions.
  // The control variables, by name. All but the first may be left out, and then read as 0.
  std::string report_selection, date_selection, default_column, starting_year;
  std::vector<ReportSource> reports;
  std::vector<ParagraphSource> paragraphs;
};

// The bytes of each file by its name, such as "ZOVE01.CTL", for the product's directory.
std::map<std::string, std::string> ReportFiles(const ProposalSource& source);

}  // namespace zarpo::sample
