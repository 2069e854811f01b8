/*
 * Prints the copies of a graph page, each as a job of its own from printer check to finish. In
 * colour the graph is put together from layers; otherwise it is drawn on the screen, whole or in
 * halves, and that screen is sent as a raster or as text. Esc is recorded in the job, where the
 * later steps look for it.
 */
#include "charts/print/print_graph.h"

#include "charts/print/colour_graph.h"
#include "charts/print/graph_pass.h"
#include "charts/print/printer_commands.h"
#include "common/items.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/program.h"

namespace zarpo::charts {
namespace {

// The page is printed as well, so what becomes of the plot does not matter here.
void RunPlotter(const GraphSetup& setup, GraphType type) {
  std::string text = ListedLine(
      {std::to_string(setup.series.size()), Quoted(std::string(1, static_cast<char>(type)))});
  for (const Series& series : setup.series) {
    text += ListedLine(
        {std::to_string(series.column), std::to_string(static_cast<int>(series.format))});
  }
  // The plotter program is started only once its data file has been written.
  if (!Failed(WriteFile("PLOTTER.DAT", text))) (void)RunCommand({.file = "PLOTTER"});
}

std::string ScreenRow(int row) {
  // On a graphics screen there are no character cells to read, so the characters are recognised
  // from their pixels.
  const bool has_pixels = CurrentVideoMode() != VideoMode::kText;
  std::string text;
  for (int column = 0; column < kScreenColumns; ++column) {
    text += has_pixels ? Canvas().ReadCharacter({row, column}) : ReadCell({row, column}).character;
  }
  return text;
}

// The rows have no line ends of their own: the channel breaks each when the next begins.
void DumpText(PrintJob& job) {
  job.channel.SetLineWidth(kScreenColumns);
  PrintLine(job, "");
  PrintLine(job, "");
  for (int row = 0; row < kScreenRows; ++row) {
    // Recorded in the job so that PrintAsDrawn does not go on to the lower half.
    job.stopped = OutputOf(job).stop_requested();
    if (job.stopped) return;
    job.channel.Write(ScreenRow(row));
  }
}

void PrintScreenArea(PrintJob& job, PrintHalf half) {
  if (job.view.screen_code == kScreenCharacters || job.printer.family == PrinterFamily::kText) {
    DumpText(job);
  } else {
    PrintGraphRaster(job, GraphRasterJob(job, half), ScreenPicture());
  }
}

void PrintAsDrawn(PrintJob& job) {
  for (const PrintHalf half : HalvesOf(job)) {
    if (job.stopped) return;
    DrawForPaper(job, {.half = half});
    // Must follow its drawing directly, because the next half is drawn over it on the same screen.
    PrintScreenArea(job, half);
  }
}

[[nodiscard]] bool PrintCopy(const ReportSource& source, View view, PrintProgress& progress) {
  const Settings& settings = source.settings;
  if (PrinterOf(settings).runs_plotter) RunPlotter(source.setup, view.graph_type);
  SetVideoMode(VideoMode::kText);
  if (!CheckPrinterReady(settings)) return false;

  const bool in_layers =
      settings.print_mode == PrintMode::kColour && view.screen_code != kScreenCharacters;
  // Changes only this copy's view, and has to come before the job is built from it. The layers
  // cannot use the four-colour screen.
  if (in_layers) view.screen_code = FullWidthScreen(view.screen_code);
  PrintJob job{source, view, progress};
  if (progress.printed_graphs == 1) ResetPrinter(job);
  PrintPageHead(job);
  bool whole_graph = true;
  if (!job.stopped) {
    if (in_layers) {
      whole_graph = PrintColorLayers(job);
    } else {
      PrintAsDrawn(job);
    }
    PrintPageEnd(job);
  }
  // FinishJob stands first so that it runs even when the graph is not whole; the other order would
  // skip it.
  return FinishJob(job) && whole_graph;
}

}  // namespace

bool PrintGraphPage(const ReportSource& source, const View& view, PrintProgress& progress) {
  const int copies = source.settings.print_mode == PrintMode::kColour ? 1 : source.settings.copies;
  for (int copy = 0; copy < copies; ++copy) {
    // One failed copy gives up the rest. With a count of zero nothing is printed and the result is
    // true.
    if (!PrintCopy(source, view, progress)) return false;
  }
  return true;
}

}  // namespace zarpo::charts
