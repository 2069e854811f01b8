/*
 * Builds a colour graph by drawing it several times on the screen and reading each drawing back
 * before the next one replaces it. Ink-jet printers get one drawing for each bit of the colour
 * numbers, gathered in a plane dump and sent as raster rows. The others get one drawing for each
 * series and a last one for the frame, captured as runs and then overprinted band by band.
 */
#include "charts/print/colour_graph.h"

#include "charts/print/colour_layers.h"
#include "charts/print/graph_pass.h"
#include "charts/print/pcl_raster.h"
#include "charts/print/printer_commands.h"
#include "platform/files.h"
#include "platform/keyboard.h"

namespace zarpo::charts {
namespace {

constexpr std::string_view kPlaneFile = "HPDUMP.DAT";

// By PrintStatus.
constexpr std::string_view kStatusTexts[] = {
    "",
    "PRINTING HALTED BY [ESC]",
    "NOT ENOUGH MEMORY FOR COLOR EMULATION",
    "COLOR EMU #3",
    "NOT ENOUGH MEMORY FOR COLOR EMULATION",
};

PlaneDump DumpColorPlanes(PrintJob& job, const RasterJob& raster) {
  const ModeGeometry& screen = GraphScreen(raster.screen_code);
  const std::vector<Series>& series = job.source.setup.series;
  PlaneDump dump = BlankPlaneDump(screen.width, GraphHeight(raster));
  for (int plane = 0; plane < kPlanes; ++plane) {
    DrawPass pass{.half = raster.half, .colour_layer = plane + 1};
    for (std::size_t i = 0; i < series.size(); ++i) {
      // A series appears in the planes whose bits are set in its colour. Colour 5 is 0101, so it
      // is drawn with 1 in planes 0 and 2 and with 0 in planes 1 and 3.
      pass.layer_colours[i] = series[i].colour >> plane & 1;
    }
    DrawForPaper(job, pass);
    StorePlane(dump, plane, ScreenPicture());
  }
  // The page is sent from memory, so it does not depend on the disk.
  (void)WriteFile(kPlaneFile, dump.records);
  return dump;
}

void PrintPlanes(PrintJob& job) {
  for (const PrintHalf half : HalvesOf(job)) {
    const RasterJob raster = GraphRasterJob(job, half);
    const PlaneDump dump = DumpColorPlanes(job, raster);
    // A stop in the upper half leaves the lower one undrawn.
    if (SendPaintJetRaster(raster, dump, OutputOf(job)) != PrintStatus::kOk) return;
  }
}

PrintStatus PrintSeriesLayers(PrintJob& job) {
  const ModeGeometry& screen = GraphScreen(job.view.screen_code);
  const std::vector<Series>& series = job.source.setup.series;
  const int layers = static_cast<int>(series.size()) + 1;
  const int rows = GraphHeight(GraphRasterJob(job, PrintHalf::kWhole));
  // Taken before the first drawing, so that a shortage of memory shows while nothing of the graph
  // has been drawn or sent.
  std::optional<CaptureBlock> block =
      CaptureBlock::Take(CaptureBlock::SizeFor(layers, screen.width, rows));
  if (!block) return PrintStatus::kTooLittleMemory;

  const RasterOutput out = OutputOf(job);
  for (int i = 0; i < layers; ++i) {
    const bool is_frame = i == layers - 1;
    DrawPass pass{.colour_layer = i + 1, .hatch_spacing = IsLowRes(job.view.screen_code) ? 2 : 4};
    // The frame's pass leaves layer_colours as it is by default; a series' pass marks only its own
    // entry.
    if (!is_frame) pass.layer_colours[i] = 1;
    DrawForPaper(job, pass);
    const PrintStatus status = block->CaptureLayer(
        ScreenPicture(), rows, is_frame ? 0 : series[i].pattern, out.stop_requested);
    if (status != PrintStatus::kOk) return status;
  }
  return PrintLayers(job.printer, block->layers(), screen.width, out);
}

void ShowPrintStatus(PrintStatus status) {
  SetVideoMode(VideoMode::kText);
  WriteText({12, 21}, kStatusTexts[static_cast<int>(status)], kPlainAttribute);
  WriteText({13, 21}, "PRESS ANY KEY TO CONTINUE", kPlainAttribute);
  KeyboardRead();
}

}  // namespace

bool PrintColorLayers(PrintJob& job) {
  if (job.printer.family == PrinterFamily::kInkJet) {
    PrintPlanes(job);
    return true;
  }
  const PrintStatus status = PrintSeriesLayers(job);
  if (status == PrintStatus::kOk) return true;
  // A printer that has failed gets its own message when the job is finished.
  if (job.channel.Flush()) ShowPrintStatus(status);
  return false;
}

}  // namespace zarpo::charts
