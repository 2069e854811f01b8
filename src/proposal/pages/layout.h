// Divides a proposal into pages. The screen, the printer and the page total all come from here.
#pragma once

#include <optional>
#include <vector>

#include "proposal/lines.h"
#include "proposal/pages/table_view.h"
#include "proposal/text/assembly.h"

namespace zarpo::proposal {

enum class PrintKind { kComplete, kValuePages, kClosing };

// What only a printed proposal has.
struct Paper {
  int top_margin = 0;       // Empty lines above each page.
  bool long_lines = false;  // Room for twelve columns.
  Lines agent_block;
};

struct PageSetup {
  ReportKind report_kind = ReportKind::kValuePages;
  PrintKind print_kind = PrintKind::kComplete;
  int line_adjustment = 0;     // Lines by which every page is shorter.
  std::optional<Paper> paper;  // Nothing for the screen.
};

struct Page {
  Lines lines;
  int lines_spared = 0;  // Not written, but reckoned with when the footer is placed.
};

using Pages = std::vector<Page>;

Pages LayOutProposal(const AssembledText& text, const TableView& view, const PageSetup& setup);

// Each page closed by a double rule, as the viewer shows it, every line kTextWidth wide.
std::vector<Lines> ScreenPages(const Pages& pages);

}  // namespace zarpo::proposal
