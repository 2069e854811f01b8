/*
 * Carries out one menu choice for a proposal run: showing, printing, graphing, exporting or
 * editing the options. Perform picks the action, which takes its data from the ProposalRun and
 * returns an ActionOutcome with a problem, an exit key, both or neither. The quick table and the
 * proposal are built on first use and kept in run.displays, which editing the options empties.
 * CurrentView reads the options afresh on each call, so a change in the globals reaches the next
 * table or page that is built.
 */
#include "proposal/actions.h"

#include "common/printer_ready.h"
#include "proposal/exports/adv.h"
#include "proposal/exports/dif.h"
#include "proposal/exports/graph.h"
#include "proposal/pages/printing.h"
#include "proposal/screens/boxes.h"
#include "proposal/screens/globals_form.h"
#include "proposal/screens/prompts.h"
#include "proposal/screens/viewer.h"

namespace zarpo::proposal {
namespace {

constexpr std::string_view kQuickTableFile = "QUICK.OUT", kProposalFile = "FINAL.OUT";
constexpr std::string_view kPrinter = "LPT1:";
constexpr int kOptionsForm = 0, kAnalysisForm = 1;

constexpr std::string_view kCreatingDisplay = " CREATING DISPLAY  ";
constexpr std::string_view kPrinting = " PRINTING PROPOSAL ";
constexpr std::string_view kCustomColumns = "   OPTION NOT AVAILABLE WITH CUSTOMIZED COLUMNS    ";
constexpr std::string_view kNoGraphics = "   GRAPHICS NOT AVAILABLE WITH NEC SPINWRITER      ";
constexpr std::string_view kInvalidDrive = "INVALID DRIVE, PRESS ESC TO ABORT CREATION OF FILE ";
constexpr std::string_view kInvalidName = " INVALID NAME, PRESS ESC TO ABORT CREATION OF FILE ";

TableView CurrentView(const ProposalRun& run) {
  return ViewOf(run.illustration.values, run.illustration.controls, OptionsOf(run.config.globals));
}

ActionOutcome Refuse(std::string_view message, const ProposalRun& run) {
  ShowMessageBox(message, run.system.colours.notice);
  return {};
}

Result<Pages> BuildPages(const ProposalRun& run, PrintKind kind, std::optional<Paper> paper) {
  const Illustration& illustration = run.illustration;
  const FieldReader fields(illustration.block, OptionsOf(run.config.globals).separators);
  auto text = BuildText(illustration.product, illustration.controls.report_number, fields);
  if (!text) return text.problem();
  return LayOutProposal(*text, CurrentView(run),
                        {illustration.report_kind, kind, run.line_adjustment, std::move(paper)});
}

ActionOutcome ShowQuickTable(ProposalRun& run, std::string_view title) {
  ShowStatusBox(kCreatingDisplay, run.system.colours.notice);
  Lines& table = run.displays.quick_table;
  if (table.empty()) {
    TableView view = CurrentView(run);
    view.timing_line = false;
    Lines built = TextTable(view);
    // The file is written before the table is kept. If that fails, quick_table stays empty and the
    // next request builds it again.
    if (MaybeProblem problem = WriteWorkFile(kQuickTableFile, JoinLines(built))) return {problem};
    table = std::move(built);
  }
  const Report report{{&table, 1}, kColumnHeadingLines, run.illustration.values.column_count()};
  return {.exit_key = ReportViewer(report, title, run.system.colours)};
}

ActionOutcome ShowProposal(ProposalRun& run, std::string_view title) {
  ShowStatusBox(kCreatingDisplay, run.system.colours.notice);
  if (run.displays.proposal.empty()) {
    auto pages = BuildPages(run, PrintKind::kComplete, std::nullopt);
    if (!pages) return {pages.problem()};
    std::vector<Lines> built = ScreenPages(*pages);
    std::string file;
    for (const Lines& page : built) file += JoinLines(page);
    if (MaybeProblem problem = WriteWorkFile(kProposalFile, file)) return {problem};
    run.displays.proposal = std::move(built);
  }
  return {.exit_key = ReportViewer({run.displays.proposal}, title, run.system.colours)};
}

ActionOutcome Print(ProposalRun& run, PrintKind kind) {
  ShowStatusBox(kPrinting, run.system.colours.notice);
  const PrinterSettings printer = run.system.printer;
  // Has to be set before BuildPages, which passes run.line_adjustment on to the layout.
  run.line_adjustment = LineAdjustment(printer.mode);
  auto pages = BuildPages(run, kind, PaperOf(printer, AgentBlock(LoadAgent())));
  if (!pages) return {pages.problem()};
  // The pages are laid out by now, so a problem in them is reported before any wait for the
  // printer. A false result gives an empty outcome, not a problem, and the channel is never
  // created.
  if (!WaitPrinterReady(PrinterPort(kPrinter))) return {};

  const bool footers = OptionsOf(run.config.globals).page_numbers;
  PrinterChannel channel(kPrinter);
  PrintProposal(*pages, printer, footers ? std::optional(DosDate()) : std::nullopt, channel);
  if (!channel.Close()) return {FileProblem{"CANNOT PRINT ON", std::string(kPrinter)}};
  return {};
}

ActionOutcome EditAndSave(int form, PrintConfig& config, const PrintColours& colours) {
  // Form numbers count from 0, so with a single form in the list kAnalysisForm, which is 1, ends
  // here instead of reading past the end.
  if (form >= std::ssize(config.texts.forms))
    return {FileProblem{"NO SUCH FORM IN", config.texts_file}};
  const ExitKey exit_key =
      GlobalsForm(config.texts.forms[form], config.slots, colours, config.globals);
  // Saved whichever key ended the form; the key does not decide whether the globals are kept.
  return {SaveFile(config.globals_file, EncodeGlobalValues(config.globals)), exit_key};
}

ActionOutcome Graph(const ProposalRun& run, RequestMode mode) {
  if (run.system.custom_columns) return Refuse(kCustomColumns, run);
  const PrinterType printer = run.system.printer.type;
  // Only printing is refused for this printer; the same graph can still be shown on the screen.
  if (mode == RequestMode::kPrintGraph && printer == PrinterType::kSpinwriter) {
    return Refuse(kNoGraphics, run);
  }
  const Illustration& illustration = run.illustration;
  // When the graph program starts, this process does not come back from here, so a returned
  // outcome carries the reason why it failed.
  return {StartGraph({
      .mode = mode,
      .graph_number = illustration.graph_number,
      .first_year = illustration.controls.starting_year,
      .printer = printer,
      .bridge_file = BridgeFile(illustration.values, ReadClientName(illustration.block),
                                illustration.product, LoadAgent()),
  })};
}

// The bytes are only a view. Callers may pass a temporary string, as it lives until this call has
// returned.
ActionOutcome Export(std::string proposed_name, std::string_view bytes,
                     const PrintColours& colours) {
  const auto [name, exit_key] = AskFileName(std::move(proposed_name), colours);
  if (!name) return {.exit_key = exit_key};
  return {SaveFile(AskForDiskette(*name, colours), bytes), exit_key};
}

MaybeProblem WriteAdvFile(const ProposalRun& run, const std::string& path) {
  const Illustration& illustration = run.illustration;
  const std::optional<std::string> bytes =
      AdvFile(illustration.product, illustration.block, CurrentView(run),
              illustration.controls.default_column);
  // Without bytes SaveFile is not called, so a file already at that path is not touched.
  return bytes ? SaveFile(path, *bytes) : FileProblem{"A VALUE IS TOO LARGE FOR", path};
}

// Goes round until the drive and the name from the form can both be used, saving the form fails,
// or the user presses Esc at the complaint. Each round saves the settings first, so they stay
// changed even when the export is given up.
ActionOutcome ExportAnalysis(ProposalRun& run) {
  if (run.system.custom_columns) return Refuse(kCustomColumns, run);
  while (true) {
    const ActionOutcome edited = EditAndSave(kAnalysisForm, run.config, run.system.colours);
    if (edited.problem) return edited;
    const PrintOptions options = OptionsOf(run.config.globals);
    const std::optional<std::string> directory = AdvDirectory(options.analysis_drive);
    const std::optional<std::string> name = AdvFileName(options.analysis_name);
    const bool installed = directory && FileExists(*directory + "*.*");
    if (installed && name) return {WriteAdvFile(run, *directory + *name), edited.exit_key};
    // When both are wrong the drive is named first; the name gets its turn on a later round.
    const std::string_view complaint = installed ? kInvalidName : kInvalidDrive;
    if (ShowMessageBox(complaint, run.system.colours.notice) == kKeyEsc) return edited;
  }
}

}  // namespace

ActionOutcome Perform(const MenuChoice& choice, ProposalRun& run) {
  const PrintColours& colours = run.system.colours;
  switch (choice.action) {
    case PrintAction::kShowQuickTable:
      return ShowQuickTable(run, choice.title);
    case PrintAction::kShowProposal:
      return ShowProposal(run, choice.title);
    case PrintAction::kEditOptions:
      // Both kept displays were built with the old options, so they are emptied and built anew
      // when next shown.
      run.displays = {};
      return EditAndSave(kOptionsForm, run.config, colours);
    case PrintAction::kShowGraph:
      return Graph(run, RequestMode::kShowGraph);
    case PrintAction::kPrintGraph:
      return Graph(run, RequestMode::kPrintGraph);
    case PrintAction::kExportDif:
      return Export("CURRENT.DIF",
                    DifFile(run.illustration.values, CurrentView(run).last_year_shown), colours);
    case PrintAction::kExportText:
      return Export("CURRENT.TXT", JoinLines(TextTable(CurrentView(run))), colours);
    case PrintAction::kPrintAll:
      return Print(run, PrintKind::kComplete);
    case PrintAction::kPrintValuePages:
      return Print(run, PrintKind::kValuePages);
    case PrintAction::kPrintClosing:
      return Print(run, PrintKind::kClosing);
    case PrintAction::kExportAnalysis:
      return ExportAnalysis(run);
    // Covers the choices that need no work here: only the key from the menu goes back.
    default:
      return {.exit_key = choice.exit_key};
  }
}

}  // namespace zarpo::proposal
