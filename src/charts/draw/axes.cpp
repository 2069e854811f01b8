/*
 * Divides the height of the sheet between the plot and its texts, and works out what the row and
 * scale labels say. The legend's position drives much of it: at the top or the bottom it takes
 * lines from the plot and can move the captions. Nothing is stored here, so callers that pass the
 * same drawing get rows that agree.
 */
#include "charts/draw/axes.h"

#include <algorithm>

#include "charts/draw/legend.h"
#include "charts/draw/pixel_text.h"
#include "common/numbers.h"
#include "common/text.h"

namespace zarpo::charts {
namespace {

// Its share of the height would leave the texts of a low sheet less room than they take.
PlotRows LeaveRoomForText(const Drawing& drawing, PlotRows rows) {
  const int above = LegendRowsAt(drawing, LegendPos::kTop) * kPixelTextHeight + 3;
  const int below = LegendRowsAt(drawing, LegendPos::kBottom) * kPixelTextHeight + 2 +
                    (drawing.view.three_d ? 0 : 2 * kPixelTextHeight);
  // These limits can only shrink the plot.
  return {std::max(rows.top, above), std::min(rows.bottom, drawing.sheet.height - below)};
}

}  // namespace

PlotRows PlotAreaRows(const Drawing& drawing) {
  const View& view = drawing.view;
  // In rows of text.
  const float legend = LegendRowCount(view, drawing.series_count()) + 0.5f;
  float above = 1.5f, below = 2.5f;
  if (view.legend_pos == LegendPos::kTop) {
    above = legend;
    if (IsLowRes(view.screen_code)) below += 1;
  } else if (view.legend_pos == LegendPos::kBottom) {
    below = legend + 2;
  }
  if (view.three_d) below -= view.legend_pos == LegendPos::kTop ? 1 : 2;

  const float row = IsTall(view.screen_code) ? 0.0334f : 0.04f;
  const int height = drawing.sheet.height;
  // For a flat graph on a tall screen of 480 rows with the legend at the left, the top is 480 *
  // 0.0334 * 1.5, or 24, and the bottom is 480 * (1 - 0.0334 * 2.5), or 440.
  const PlotRows rows{RoundToInt(height * row * above), RoundToInt(height * (1 - row * below))};
  return drawing.sheet.two_to_a_page ? LeaveRoomForText(drawing, rows) : rows;
}

int RowUnderTexts(const Drawing& drawing) {
  if (drawing.view.legend_pos == LegendPos::kTop) {
    // The lower half of a page has no legend.
    return drawing.pass.half == PrintHalf::kLower ? 0 : LowestRowOfTopLegend(drawing) + 1;
  }
  // Else the prompt has the first line of the screen.
  return drawing.pass.on_paper ? 0 : RoundToInt(TopOfRow(drawing, 1));
}

int LabelStep(int row_count, int most_labels) {
  // 35 rows and a limit of 10 give 35, 18, 12 and then 9, so the step is 4. The quotient sinks
  // towards 0, so the loop ends for a limit that is not negative.
  int step = 1;
  while (RoundToInt(static_cast<float>(row_count) / step) > most_labels) ++step;
  return step;
}

std::string RowLabel(const GraphSetup& setup, int row) {
  const Row& entry = setup.rows[row - 1];
  if (setup.row_label_kind == 'F') return entry.label;
  // A sum of 103 shows as 03, and a single digit keeps a space before it.
  const int number = entry.year - setup.axis_label_offset + setup.issue_age;
  return std::string(Right(Format("%2d", number), 2));
}

void DrawScaleLabels(Drawing& drawing, int left, int top, int step, ShareRule rule) {
  const Scale& scale = drawing.scale;
  for (int i = 0; i <= kScaleSteps; ++i) {
    // A height of 100 over a foot of 0 gives 100, 80, 60, 40, 20 and 0.
    const float value = (kScaleSteps - i) * scale.height(rule) / kScaleSteps + scale.foot(rule);
    const int y = top + i * step + 4;
    if (drawing.view.scale_left) DrawScaleLabel(drawing, {left, y}, value);
    if (drawing.view.scale_right) DrawScaleLabel(drawing, {drawing.sheet.width, y}, value);
  }
}

bool HasPixelCaptions(const Drawing& drawing) {
  return drawing.sheet.two_to_a_page || IsLowRes(drawing.view.screen_code);
}

int CaptionY(const Drawing& drawing) {
  // With the legend at the top, the prompt has the bottom line.
  const bool above_prompt =
      drawing.view.legend_pos == LegendPos::kTop && !drawing.sheet.two_to_a_page;
  const int rows = above_prompt ? 1 : LegendRowsAt(drawing, LegendPos::kBottom);
  return drawing.sheet.height - rows * kPixelTextHeight - 4;
}

int CaptionRow(const Drawing& drawing) {
  return TextRows(drawing) - 1 - LegendRowsAt(drawing, LegendPos::kBottom);
}

}  // namespace zarpo::charts
