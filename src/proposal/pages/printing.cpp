/*
 * Turns finished pages into one print job. ModelOf gives the control strings and margins of a
 * printer type; PaperOf passes on what the layout must know of them, and PrintProposal uses the
 * same model for the job, so both need the same printer settings. Between two resets,
 * PrintProposal writes each page, its footer if there is a date, and a form feed.
 */
#include "proposal/pages/printing.h"

#include <algorithm>

#include "common/decimal_year.h"
#include "common/numbers.h"

namespace zarpo::proposal {
namespace {

constexpr int kPageLength = 66;
constexpr int kStandardWidth = 80, kLongWidth = 140;
constexpr int kFooterDateColumn = 69;

struct PrinterModel {
  std::string_view reset;
  std::string_view condensed;  // Empty for a printer that has only its one pitch and width.
  int top_margin = 3, footer_reserve = 3;
};

// The types count from 1 in the order of the table. Type 0 wraps round to a huge index, so like a
// type past the sixth it gets the model without a reset string.
PrinterModel ModelOf(PrinterType type) {
  constexpr std::string_view kCondensed = "\033\017";
  // A row that leaves out its last two numbers gets the defaults of 3 and 3.
  constexpr PrinterModel kModels[] = {
      {"\033E", "\033&k2S", 0, 6},   // LaserJet, which keeps margins of its own
      {"\033E", "\033&k2S"},         // PaintJet
      {"\033@", kCondensed},         // Epson
      {"", kCondensed},              // Proprinter
      {"\033@", ""},                 // Spinwriter
      {"\033\032I", "\033*0\033["},  // Toshiba
  };
  const auto index = static_cast<std::size_t>(type) - 1;
  return index < std::size(kModels) ? kModels[index] : PrinterModel{"", kCondensed};
}

bool AsksForLongLines(PrintMode mode) {
  return mode == PrintMode::kCondensed || mode == PrintMode::kWide;
}

void ResetPrinter(const PrinterModel& model, PrinterChannel& channel) {
  channel.SetLineWidth(kStandardWidth);
  channel.WriteRaw(model.reset);
}

void SetupPrinter(const PrinterModel& model, PrintMode mode, PrinterChannel& channel) {
  ResetPrinter(model, channel);
  // kWide only widens the channel's line. The pitch changes for kCondensed alone.
  if (AsksForLongLines(mode)) channel.SetLineWidth(kLongWidth);
  if (mode == PrintMode::kCondensed) channel.WriteRaw(model.condensed);
}

// With the empty lines that bring it down to its place.
std::string Footer(const Page& page, int lines_above, int number, int total, Date date) {
  // On an Epson in condensed mode the footer has 66 - 3 - 0 - 2 = 61 lines above it, so a page of
  // 55 lines gets 6 empty ones. A page that is already longer gets none, and its footer follows
  // directly.
  const int used = static_cast<int>(page.lines.size()) + page.lines_spared;
  const std::string numbers = "PAGE " + PrintedValue(number) + "OF" + PrintedValue(total);
  // The numbers are padded to 68 characters, which puts the date in column 69, counted from 1.
  return JoinLines(Lines(std::max(lines_above - used, 0))) +
         FitLeft(numbers, kFooterDateColumn - 1) + PrintedDate(date);
}

}  // namespace

Paper PaperOf(PrinterSettings printer, Lines agent_block) {
  const PrinterModel model = ModelOf(printer.type);
  // The mode alone is not enough: a printer without a condensed string keeps the short lines, even
  // in kWide.
  return {.top_margin = model.top_margin,
          .long_lines = AsksForLongLines(printer.mode) && !model.condensed.empty(),
          .agent_block = std::move(agent_block)};
}

// PrintProposal also takes this off the lines above the footer, so pages must be laid out with the
// value for the same mode.
int LineAdjustment(PrintMode mode) { return mode == PrintMode::kCondensed ? 0 : 1; }

void PrintProposal(const Pages& pages, PrinterSettings printer, std::optional<Date> footer_date,
                   PrinterChannel& channel) {
  const PrinterModel model = ModelOf(printer.type);
  const int lines_above_footer =
      kPageLength - model.footer_reserve - LineAdjustment(printer.mode) - 2;
  SetupPrinter(model, printer.mode, channel);
  int number = 0;
  for (const Page& page : pages) {
    channel.Write(JoinLines(page.lines));
    if (footer_date) {
      // The total counts every page of the job, a cover included.
      channel.Write(Footer(page, lines_above_footer, ++number, std::ssize(pages), *footer_date));
    }
    channel.Write("\f");
  }
  // Leaves neither the long line width nor the condensed pitch to the next job.
  ResetPrinter(model, channel);
}

}  // namespace zarpo::proposal
