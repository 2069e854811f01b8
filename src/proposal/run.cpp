/*
 * Loads a run in steps that build on each other: the product's fields tell how to read the
 * controls, these select the report, and its kind selects the print configuration. The first
 * failure ends the loading and is returned as the problem.
 */
#include "proposal/run.h"

#include "platform/clock.h"
#include "proposal/screens/boxes.h"

namespace zarpo::proposal {

Result<ProposalRun> LoadRun(SharedBlock block, const std::string& product,
                            const SystemSettings& system) {
  auto fields = LoadControlFields(product);
  if (!fields) return fields.problem();
  const Controls controls = ReadControls(block, *fields, DosDate().year);
  auto report = LoadFile(ReportFileName(product, controls.report_number), ScanTemplate);
  if (!report) return report.problem();
  auto config = LoadPrintConfig(report->kind);
  if (!config) return config.problem();

  // Stays on the screen; the caller restores what was there.
  ShowStatusBox("  LOADING VALUES   ", system.colours.notice);
  return ProposalRun{
      .illustration = {block, product, controls, report->kind, report->graph_number,
                       LoadValues(block)},
      .system = system,
      .config = std::move(*config),
  };
}

}  // namespace zarpo::proposal
