// Puts a proposal's text together from the template, the paragraphs and the client's data.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "proposal/data/fields.h"
#include "proposal/result.h"
#include "proposal/text/paragraphs.h"
#include "proposal/text/report_template.h"
#include "proposal/text/selection_rules.h"

namespace zarpo::proposal {

struct ReportSources {
  ReportTemplate report;
  std::vector<SelectionRule> rules;
  VariableSlots slots;
  std::string paragraph_data;
};

// Only the template must exist. Paragraph data that is missing is missed when a rule asks for it.
Result<ReportSources> LoadReportSources(std::string_view product, std::string_view report_number);

// The blocks with their paragraphs and values, every line kTextWidth wide.
using AssembledText = TextBlocks;

// Nothing when the paragraph data lacks a paragraph that was selected.
[[nodiscard]] std::optional<AssembledText> AssembleText(const ReportSources& sources,
                                                        FieldReader fields);

// Loads and assembles, and leaves a copy of the text in FINTMP.OUT.
Result<AssembledText> BuildText(std::string_view product, std::string_view report_number,
                                FieldReader fields);

}  // namespace zarpo::proposal
