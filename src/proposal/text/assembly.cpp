/*
 * Loads a product's template, rules, slots and paragraph data, and merges them with the client's
 * fields into blocks of text. The template is walked line by line, and at each line the rules due
 * there put paragraphs in or blank a mark. Draft keeps counts and shifts in step with every
 * insertion, since rules and variables are given in template positions. Values go in only after
 * all paragraphs, when the lines have their final places, and the counts then cut the text back
 * into blocks.
 */
#include "proposal/text/assembly.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "proposal/data/control_variables.h"

namespace zarpo::proposal {
namespace {

constexpr std::string_view kAssembledFile = "FINTMP.OUT";
constexpr std::string_view kRulesSuffix = "SEL", kSlotsSuffix = "VAR", kParagraphsSuffix = "DI2";

// The text while it grows. Rules and variables move down as paragraphs go in above them.
struct Draft {
  Lines lines;
  // Includes the paragraphs put in so far, and for blocks not yet reached the lines still to come.
  std::array<int, kTextBlocks> line_counts{};
  // One for each template variable, in the same order: the lines put in above it within its own
  // block.
  std::vector<int> variable_shifts;
  std::vector<int> rule_lines;  // Where in `lines` each rule is due, counted from 0.

  int LinesBefore(TextBlock block) const {
    return std::accumulate(line_counts.begin(), line_counts.begin() + block, 0);
  }
};

Draft StartDraft(const ReportSources& sources) {
  Draft draft{.variable_shifts = std::vector<int>(sources.report.variables.size())};
  for (int block = 0; block < kTextBlocks; ++block) {
    draft.line_counts[block] = static_cast<int>(sources.report.blocks[block].size());
  }
  for (const SelectionRule& rule : sources.rules) {
    draft.rule_lines.push_back(draft.LinesBefore(rule.block) + rule.line - 1);
  }
  return draft;
}

void AdjustLineCounts(const ReportSources& sources, const SelectionRule& rule, int inserted,
                      Draft& draft) {
  draft.line_counts[rule.block] += inserted;
  for (std::size_t i = 0; i < draft.variable_shifts.size(); ++i) {
    const TemplateVariable& variable = sources.report.variables[i];
    // Later blocks need no shift here, as PlaceVariables gets their start from the line counts.
    // Rule lines count from the top of the whole text, so those of later blocks must move as well.
    if (variable.block == rule.block && variable.line > rule.line) {
      draft.variable_shifts[i] += inserted;
    }
  }
  for (std::size_t i = 0; i < draft.rule_lines.size(); ++i) {
    const SelectionRule& other = sources.rules[i];
    if (std::pair(other.block, other.line) > std::pair(rule.block, rule.line)) {
      draft.rule_lines[i] += inserted;
    }
  }
}

std::optional<Lines> FilledParagraph(const ReportSources& sources, int paragraph,
                                     FieldReader& fields) {
  // A paragraph beyond the last one with data gives a single line of notice and does not fail the
  // assembly.
  if (paragraph > sources.slots.last_paragraph) {
    return Lines{Format("NO DATA ENTERED FOR PARAGRAPH  %d", paragraph)};
  }
  std::optional<Lines> lines = ReadParagraph(sources.paragraph_data, paragraph);
  // Slots are filled in the order of their file. Filling one may change the length of the line,
  // and the next slot on it works with the changed line.
  for (int i = 0; lines && i < std::ssize(*lines); ++i) {
    for (const VariableSlot& slot : sources.slots.slots) {
      if (slot.paragraph != paragraph || slot.line != i + 1) continue;
      FillSlot((*lines)[i], slot.column, Trim(fields.ReadFieldText(slot.field)));
    }
  }
  return lines;
}

// An empty list would hold, but ReadSelectionRules keeps no rule without conditions.
bool Holds(const SelectionRule& rule, FieldReader& fields) {
  return std::ranges::all_of(rule.conditions, [&](const Condition& condition) {
    return TestCondition(condition, fields.ReadFieldText(condition.field));
  });
}

// A column outside the line means its last character.
void BlankMark(std::string& line, int column) {
  if (line.empty()) return;
  line[(column >= 1 && column <= Length(line) ? column : Length(line)) - 1] = ' ';
}

// Adds the paragraphs that are due at a line of the template, and then the line itself, which is
// blank when there were any.
[[nodiscard]] bool ApplySelection(const ReportSources& sources, std::string line,
                                  FieldReader& fields, Draft& draft) {
  // Taken before anything is added, so that several rules for one line all match while the draft
  // grows. Their paragraphs follow each other in the order of the rules.
  const auto here = std::ssize(draft.lines);
  for (std::size_t i = 0; i < sources.rules.size(); ++i) {
    const SelectionRule& rule = sources.rules[i];
    if (draft.rule_lines[i] != here) continue;
    if (!Holds(rule, fields)) {
      BlankMark(line, rule.column);
      continue;
    }
    const std::optional<Lines> paragraph = FilledParagraph(sources, rule.paragraph, fields);
    if (!paragraph) return false;
    Append(draft.lines, *paragraph);
    AdjustLineCounts(sources, rule, static_cast<int>(paragraph->size()), draft);
  }
  // The blank takes the place of the template's line, so the block grows by exactly the
  // paragraph's lines that were counted. A paragraph of no lines leaves the template's line in
  // place.
  draft.lines.push_back(std::ssize(draft.lines) > here ? "" : line);
  return true;
}

void PlaceVariables(const std::vector<TemplateVariable>& variables, FieldReader& fields,
                    Draft& draft) {
  for (std::size_t i = 0; i < variables.size(); ++i) {
    const auto& [block, line, column, field] = variables[i];
    const std::string_view value = TrimLeft(fields.ReadFieldText(field));
    const int at = draft.LinesBefore(block) + line + draft.variable_shifts[i] - 1;
    if (at >= 0 && at < std::ssize(draft.lines)) Overwrite(draft.lines[at], column, value);
  }
}

// The counts must add up to the number of lines in the draft. They do because each template line
// adds one line, and each paragraph adds its size to both.
AssembledText SplitIntoBlocks(const Draft& draft) {
  AssembledText text;
  auto next = draft.lines.begin();
  for (int block = 0; block < kTextBlocks; ++block) {
    text[block].assign(next, next + draft.line_counts[block]);
    next += draft.line_counts[block];
  }
  return text;
}

}  // namespace

Result<ReportSources> LoadReportSources(std::string_view product, std::string_view report_number) {
  auto report = LoadFile(ReportFileName(product, report_number), ScanTemplate);
  if (!report) return report.problem();
  ReportSources sources{.report = std::move(*report)};

  const std::string rules_file = ReportFileName(product, kRulesSuffix);
  // Without rules no paragraph can be selected, so the template alone is enough.
  if (!FileExists(rules_file)) return sources;
  auto rules = LoadFile(rules_file, ReadSelectionRules);
  if (!rules) return rules.problem();
  sources.rules = std::move(*rules);
  sources.paragraph_data = ReadFile(ReportFileName(product, kParagraphsSuffix)).bytes;

  const std::string slots_file = ReportFileName(product, kSlotsSuffix);
  // The default slots then apply, with 1 as the last paragraph, so a rule that selects paragraph 2
  // yields the notice line.
  if (!FileExists(slots_file)) return sources;
  auto slots = LoadFile(slots_file, ReadVariableSlots);
  if (!slots) return slots.problem();
  sources.slots = std::move(*slots);
  return sources;
}

std::optional<AssembledText> AssembleText(const ReportSources& sources, FieldReader fields) {
  Draft draft = StartDraft(sources);
  for (const Lines& block : sources.report.blocks) {
    for (const std::string& line : block) {
      if (!ApplySelection(sources, line, fields, draft)) return std::nullopt;
    }
  }
  // Must come before the values, because Overwrite does not lengthen a line and would drop a value
  // beyond the end of a short one.
  for (std::string& line : draft.lines) line = FitLeft(line, kTextWidth);
  PlaceVariables(sources.report.variables, fields, draft);
  return SplitIntoBlocks(draft);
}

Result<AssembledText> BuildText(std::string_view product, std::string_view report_number,
                                FieldReader fields) {
  auto sources = LoadReportSources(product, report_number);
  if (!sources) return sources.problem();
  std::optional<AssembledText> text = AssembleText(*sources, fields);
  // AssembleText fails only over a paragraph it could not read, so the paragraph file is the one
  // to report: damaged if it exists, unreadable if not.
  if (!text) {
    const std::string path = ReportFileName(product, kParagraphsSuffix);
    return FileProblem{FileExists(path) ? kDamaged : kCannotRead, path};
  }
  std::string copy;
  for (const Lines& block : *text) copy += JoinLines(block);
  // The text is not returned when its copy cannot be written.
  if (MaybeProblem problem = WriteWorkFile(kAssembledFile, copy)) return *problem;
  return *std::move(text);
}

}  // namespace zarpo::proposal
