// The frame of a flat graph, with its grid and its labels.
#pragma once

#include "charts/draw/drawing.h"

namespace zarpo::charts {

struct FlatPlot {
  int left, right, top, bottom;
  float slot_width;  // From one row to the next.
  bool point_mode;   // The first and the last row lie on the frame, not a slot inside it.
  int label_step;
  int under_texts;  // The first row below the texts that stand over the plot.
};

FlatPlot LayOutFlatPlot(const Drawing& drawing);

// Rows count from 1.
int RowX(const FlatPlot& plot, int row);

// What lies under the series.
void DrawFlatFrame(Drawing& drawing, const FlatPlot& plot);

// What lies over them: the labels of the rows and their caption.
void DrawRowLabels(Drawing& drawing, const FlatPlot& plot);

}  // namespace zarpo::charts
