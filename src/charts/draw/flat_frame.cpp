/*
 * Lays out a flat graph and draws what surrounds its series. LayOutFlatPlot fixes the borders, the
 * distance between rows and the label step, and the other routines take these from the FlatPlot,
 * so grid lines, ticks and labels meet at the same places. DrawFlatFrame has to run before the
 * series and DrawRowLabels after them.
 */
#include "charts/draw/flat_frame.h"

#include "charts/draw/axes.h"
#include "charts/draw/pixel_text.h"
#include "common/numbers.h"
#include "common/text.h"

namespace zarpo::charts {
namespace {

constexpr int kMostRowLabels = 15;
constexpr int kTickLength = 5;

void DrawGrid(Drawing& drawing, const FlatPlot& plot, int scale_step) {
  const GraphSetup& setup = drawing.setup;
  Canvas& canvas = drawing.canvas;
  if (setup.grid_style_h != GridStyle::kNone) {
    // The first and the last step lie on the border, so lines are drawn just for the steps
    // between.
    for (int i = 1; i < kScaleSteps; ++i) {
      const int y = plot.top + i * scale_step;
      canvas.DrawLine({plot.left, y}, {plot.right, y}, kWhite, StyleOf(setup.grid_style_h));
    }
  }
  for (int row = 1; row <= drawing.row_count(); row += plot.label_step) {
    const int x = RowX(plot, row);
    if (setup.grid_style_v != GridStyle::kNone) {
      canvas.DrawLine({x, plot.top}, {x, plot.bottom}, kWhite, StyleOf(setup.grid_style_v));
    }
    // The tick is drawn even when there is no vertical grid.
    canvas.DrawLine({x, plot.bottom}, {x, plot.bottom + kTickLength}, kWhite);
  }
}

// With pixel captions or a legend at the top, the caption goes under each scale that is shown, and
// without a scale it is left out. Otherwise it is centred once: 10 characters start in column 34.
void DrawCaption(Drawing& drawing) {
  const View& view = drawing.view;
  const std::string& caption = drawing.setup.row_label_caption;
  const int length = Length(caption), row = CaptionRow(drawing);
  if (HasPixelCaptions(drawing)) {
    const int y = CaptionY(drawing), right_x = drawing.sheet.width - kUsualCharWidth * length;
    if (view.scale_left) DrawText(drawing, {8, y}, caption);
    if (view.scale_right) DrawText(drawing, {right_x, y}, caption);
  } else if (view.legend_pos == LegendPos::kTop) {
    // The prompt has the middle of this line.
    if (view.scale_left) drawing.canvas.WriteText({row, 0}, caption, kWhite);
    if (view.scale_right) drawing.canvas.WriteText({row, 79 - length}, caption, kWhite);
  } else {
    drawing.canvas.WriteText({row, RoundToInt(40 - length / 2.0f) - 1}, caption, kWhite);
  }
}

}  // namespace

FlatPlot LayOutFlatPlot(const Drawing& drawing) {
  const View& view = drawing.view;
  const int rows = drawing.row_count(), half_width = drawing.sheet.half_width();
  const bool joins_points =
      view.graph_type == GraphType::kArea || view.graph_type == GraphType::kLine;
  // Point mode divides by rows - 1, so a single row must not use it.
  const bool point_mode = joins_points && rows > 1 && drawing.setup.row_label_kind != 'F';

  const float scale_room = half_width * (drawing.narrow() ? 0.25f : 0.2f);
  const float margin = point_mode ? 0.03f * half_width : 0;  // For the label of a row on the frame.
  // On a sheet 640 wide with both scales, the room for one is 64, so the plot runs from 65 to 575.
  const int left = RoundToInt((view.scale_left ? scale_room : margin) + 1);
  const int right = RoundToInt(2 * half_width - 1 - (view.scale_right ? scale_room : margin));
  const auto [top, bottom] = PlotAreaRows(drawing);
  // Over those 510 pixels, four rows stand 170 apart in point mode. Otherwise they stand 102
  // apart, with a free slot at either end.
  const float slot_width = static_cast<float>(right - left) / (point_mode ? rows - 1 : rows + 1);
  const int label_step = LabelStep(rows, kMostRowLabels);
  return {left, right, top, bottom, slot_width, point_mode, label_step, RowUnderTexts(drawing)};
}

// In the same plot, rows 1 and 4 lie at 65 and 575 in point mode, else at 167 and 473.
int RowX(const FlatPlot& plot, int row) {
  return RoundToInt(plot.left + (plot.point_mode ? row - 1 : row) * plot.slot_width);
}

void DrawFlatFrame(Drawing& drawing, const FlatPlot& plot) {
  Canvas& canvas = drawing.canvas;
  const Point corner{plot.left, plot.top}, opposite{plot.right, plot.bottom};
  if (drawing.inks.with_background) {
    canvas.FillRectangle(corner, opposite, canvas.SolidBrush(drawing.settings.background_colour));
  }
  // Drawn after the background, which would cover it.
  canvas.DrawRectangle(corner, opposite, drawing.inks.frame);

  const int step = RoundToInt(static_cast<float>(plot.bottom - plot.top) / kScaleSteps);
  DrawGrid(drawing, plot, step);
  DrawScaleLabels(drawing, plot.left, plot.top, step, kFlatShare);
}

void DrawRowLabels(Drawing& drawing, const FlatPlot& plot) {
  for (int row = 1; row <= drawing.row_count(); row += plot.label_step) {
    std::string label = RowLabel(drawing.setup, row);
    // Blanks in front would push the visible text off its centre.
    if (drawing.setup.row_label_kind != 'F') label = TrimLeft(label);
    // Half the way from the first character to the last: 5 characters of width 8 start 16 pixels
    // left of their row.
    const float half_length = (Length(label) - 1.0f) * drawing.sheet.char_width / 2;
    DrawText(drawing, {RoundToInt(RowX(plot, row) - half_length), plot.bottom + 15}, label);
  }
  // Of two halves, the lower one has the caption, so it is not printed twice.
  if (drawing.pass.half != PrintHalf::kUpper) DrawCaption(drawing);
}

}  // namespace zarpo::charts
