/*
 * Makes one drawing of the graph for the printer and fetches it back from the screen as a bitmap.
 * The screen holds a single drawing, so ScreenPicture has to be called after DrawForPaper and
 * before the next pass.
 */
#include "charts/print/graph_pass.h"

#include "charts/draw/draw_graph.h"
#include "platform/graphics.h"

namespace zarpo::charts {

RasterJob GraphRasterJob(const PrintJob& job, PrintHalf half) {
  return {.printer = job.printer,
          .screen_code = job.view.screen_code,
          .page_style = job.source.setup.page_style,
          .pie = job.view.graph_type == GraphType::kPie,
          .tile_mode = TileMode(job.source.setup, job.view),
          .half = half};
}

std::span<const PrintHalf> HalvesOf(const PrintJob& job) {
  // Static, because the span that is returned only points at these arrays.
  static constexpr PrintHalf kWhole[] = {PrintHalf::kWhole};
  static constexpr PrintHalf kBoth[] = {PrintHalf::kUpper, PrintHalf::kLower};
  if (TileMode(job.source.setup, job.view)) return kBoth;
  return kWhole;
}

void DrawForPaper(PrintJob& job, DrawPass pass) {
  pass.on_paper = true;
  DrawGraph(job.source.settings, job.source.setup, job.view, pass);
  // The caption goes to the printer at once, ahead of the picture, which the caller has yet to
  // read and send.
  if (const std::optional<std::string> caption = UnitCaption(job.source.setup, job.view, pass)) {
    PrintLine(job, "");
    PrintLine(job, *caption);
  }
}

Bitmap ScreenPicture() {
  const Canvas screen;
  Bitmap picture(screen.width(), screen.height());
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) picture.Set(x, y, screen.ReadPixel({x, y}));
  }
  return picture;
}

}  // namespace zarpo::charts
