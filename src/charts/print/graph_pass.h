// One drawing of the graph for the printer.
#pragma once

#include <span>

#include "charts/draw/draw_pass.h"
#include "charts/print/print_job.h"

namespace zarpo::charts {

RasterJob GraphRasterJob(const PrintJob& job, PrintHalf half);

// The whole graph, or its two halves in turn.
std::span<const PrintHalf> HalvesOf(const PrintJob& job);

// Draws on the screen and prints the caption of the scale, if it belongs to this pass.
void DrawForPaper(PrintJob& job, DrawPass pass);

// What is on the graphics screen.
Bitmap ScreenPicture();

}  // namespace zarpo::charts
