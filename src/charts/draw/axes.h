// What the flat frame, the box and the pies have in common: room, labels and captions.
#pragma once

#include <string>

#include "charts/draw/drawing.h"

namespace zarpo::charts {

// The scale has this many steps, and one more label.
constexpr int kScaleSteps = 5;

constexpr LineStyle kDottedLine = 0x8888;

constexpr LineStyle StyleOf(GridStyle grid, LineStyle dotted = kDottedLine) {
  return grid == GridStyle::kDotted ? dotted : kSolidLine;
}

struct PlotRows {
  int top, bottom;
};

// What the prompt line, a legend in rows and the labels leave of the height.
PlotRows PlotAreaRows(const Drawing& drawing);

// The first row under the texts that stand over the plot: a legend in rows at the top or, on the
// screen, the prompt line. 0 when there are none.
int RowUnderTexts(const Drawing& drawing);

// The least step from one labelled row to the next that gives about so many labels, or fewer.
int LabelStep(int row_count, int most_labels);

// The text from the label file, or the last two digits of the age or year. Rows count from 1.
std::string RowLabel(const GraphSetup& setup, int row);

// Labels the scale from its top down to where the drawing's rule has it begin, on the sides that
// the view asks for. `left` is the plot's edge, and the first label is for the row `top`.
void DrawScaleLabels(Drawing& drawing, int left, int top, int step, ShareRule rule);

// Captions stand on the lowest free line. Where cells are too coarse or lie off the page they are
// pixel text, which needs the world row in place of the row of cells.
bool HasPixelCaptions(const Drawing& drawing);
int CaptionY(const Drawing& drawing);
int CaptionRow(const Drawing& drawing);

}  // namespace zarpo::charts
