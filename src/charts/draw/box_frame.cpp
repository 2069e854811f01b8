/*
 * Projects a floor slab and two back walls onto the sheet and draws them with their grids, labels
 * and captions. LayOutBox fixes the corners and strides, and the same Box has to serve the frame
 * and the solids that stand on it, or the two would not meet. The floor is a parallelogram and the
 * walls have one height throughout, so an offset along one edge also fits the opposite edge. Faces
 * come first, since their fills would cover the lines.
 */
#include "charts/draw/box_frame.h"

#include <algorithm>

#include "charts/draw/axes.h"
#include "charts/draw/pixel_text.h"
#include "common/numbers.h"
#include "common/text.h"

namespace zarpo::charts {
namespace {

constexpr LineStyle kValueGridDots = 0x6666;

Point Below(Point point, int distance) { return {point.x, point.y + distance}; }

void DrawFaces(Drawing& drawing, const Box& box) {
  const Settings& settings = drawing.settings;
  Canvas& canvas = drawing.canvas;
  const auto face = [&](std::initializer_list<Point> corners, int colour) {
    if (drawing.inks.with_background) canvas.FillPolygon(corners, canvas.SolidBrush(colour));
    canvas.DrawPolygon(corners, drawing.inks.frame);
  };
  const Point peak{box.back.x, box.top}, foot = Below(box.front, box.thickness);
  face({box.left, box.back, peak, {box.left.x, box.side_top}}, settings.background_colour);
  face({box.right, box.back, peak, {box.right.x, box.side_top}}, settings.right_wall_colour);
  face({box.left, box.front, box.right, box.back}, settings.floor_colour);
  for (const Point side : {box.left, box.right}) {
    face({side, box.front, foot, Below(side, box.thickness)}, settings.floor_colour);
  }
}

void DrawValueGrid(Drawing& drawing, const Box& box) {
  const GridStyle grid = drawing.setup.grid_style_h;
  if (grid == GridStyle::kNone) return;
  // The faces already outline the floor and the top, so only the heights between are drawn: on a
  // wall of 200 rows, 40, 80, 120 and 160 above the floor.
  for (int i = 1; i < kScaleSteps; ++i) {
    const int drop = -RoundToInt(static_cast<float>(i * box.wall_height()) / kScaleSteps);
    drawing.canvas.DrawLines({Below(box.left, drop), Below(box.back, drop), Below(box.right, drop)},
                             kWhite, StyleOf(grid, kValueGridDots));
  }
}

// Along the floor, and on up the right wall.
void DrawLaneLines(Drawing& drawing, const Box& box) {
  const GridStyle grid = drawing.setup.grid_style_v;
  const int span = box.right.x - box.back.x;
  const int step = RoundToInt(static_cast<float>(span) / std::max(drawing.series_count(), 1));
  for (int across = 0; across <= span; across += step) {
    // The floor's edge from left to front runs parallel to the one from back to right, so one
    // `across` and one `drop` place both ends of a lane line.
    const int drop = RoundToInt(static_cast<float>(across * (box.side_top - box.top)) / span);
    const Point corner{box.back.x + across, box.back.y + drop};
    drawing.canvas.DrawLine({box.left.x + across, box.left.y + drop}, corner, kWhite,
                            StyleOf(grid));
    // Without a grid the floor keeps its lines, solid because StyleOf dots only a dotted grid, and
    // just the part up the wall is left out.
    if (grid == GridStyle::kNone) continue;
    drawing.canvas.DrawLine(corner, {corner.x, box.top + drop}, kWhite, StyleOf(grid));
  }
}

// Across the floor before a row, and on up the left wall.
void DrawRowLine(Drawing& drawing, const Box& box, int row) {
  const GridStyle grid = drawing.setup.grid_style_v;
  const Point head{RoundToInt(box.left.x + (row - 1) * box.row.across),
                   RoundToInt(box.side_top - (row - 1) * box.row.up)};
  const Point corner = Below(head, box.back.y - box.top);
  const Point edge{box.front.x + head.x - box.left.x, box.left.y + head.y - box.top};
  drawing.canvas.DrawLine(edge, corner, kWhite);
  if (grid != GridStyle::kNone) drawing.canvas.DrawLine(corner, head, kWhite, StyleOf(grid));
}

// The labels stand on the side of the slab.
void DrawRows(Drawing& drawing, const Box& box) {
  const int height = drawing.sheet.height;
  const int step = LabelStep(drawing.row_count(), drawing.narrow() ? 6 : 10);
  for (int row = 1; row <= drawing.row_count(); row += step) {
    // The line of row 1 would fall on the floor's edge between the front and left corners.
    if (row > 1) DrawRowLine(drawing, box, row);
    const Point at{RoundToInt(box.front.x + (row - 0.5f) * box.row.across),
                   RoundToInt(box.front.y - (row - 0.5f) * box.row.up + height * 0.039f)};
    DrawText(drawing, at, RowLabel(drawing.setup, row), height * drawing.view.tilt / 50);
  }
}

void DrawCaptions(Drawing& drawing) {
  const std::string& left = drawing.settings.corner_caption;
  const std::string& right = drawing.setup.row_label_caption;
  if (HasPixelCaptions(drawing)) {
    const int y = CaptionY(drawing) - 4;
    DrawText(drawing, {8, y}, left);
    DrawText(drawing, {drawing.sheet.width - kUsualCharWidth * Length(right), y}, right);
  } else {
    const int row = CaptionRow(drawing);
    const int colour = drawing.inks.frame == kBlack ? kWhite : drawing.inks.frame;
    drawing.canvas.WriteText({row, 0}, left, colour);
    drawing.canvas.WriteText({row, 79 - Length(right)}, right, colour);
  }
}

}  // namespace

Box LayOutBox(const Drawing& drawing) {
  const View& view = drawing.view;
  const Sheet& sheet = drawing.sheet;
  const int reach = RoundToInt(sheet.half_width() * (drawing.narrow() ? 0.73f : 0.79f));
  const int left = view.scale_left ? sheet.half_width() - reach : 1;
  const int right = view.scale_right ? sheet.half_width() + reach : sheet.width - 1;
  const auto x_at = [&](float share) { return RoundToInt(left + (right - left) * share); };

  const int thickness = RoundToInt(sheet.height * 0.055f);
  const PlotRows rows = PlotAreaRows(drawing);
  // The slab hangs below the front corner, so its thickness comes off here and its underside ends
  // at rows.bottom.
  const int height = rows.bottom - thickness - rows.top;
  const auto y_at = [&](float share) { return RoundToInt(rows.top + height * share); };

  // With a top of 20, a height of 400 and a tilt of 0.25, the front corner is at 420, the left and
  // right ones at 320, the back one at 220, and side_top at 120. The walls are then 200 high,
  // which is height * (1 - 2 * tilt), so the tilt has to stay under 0.5.
  Box box{.left = {left, y_at(1 - view.tilt)},
          .front = {x_at(view.rotation), rows.top + height},
          .right = {right, y_at(1 - view.tilt)},
          .back = {x_at(1 - view.rotation), y_at(1 - 2 * view.tilt)},
          .top = rows.top,
          .side_top = y_at(view.tilt),
          .thickness = thickness};
  const auto stride = [&](int across, int count) {
    // Having no series or no rows counts as one, which keeps the division finite.
    const auto parts = static_cast<float>(std::max(count, 1));
    return Stride{across / parts, (box.front.y - box.left.y) / parts};
  };
  box.lane = stride(box.front.x - left, drawing.series_count());
  box.row = stride(right - box.front.x, drawing.row_count());
  return box;
}

void DrawBox3D(Drawing& drawing, const Box& box) {
  DrawFaces(drawing, box);
  DrawValueGrid(drawing, box);
  DrawLaneLines(drawing, box);
  DrawRows(drawing, box);
  const int step = RoundToInt(static_cast<float>(box.wall_height()) / kScaleSteps);
  DrawScaleLabels(drawing, box.left.x, box.side_top, step, kBoxShare);
  // Captions belong at the foot of the sheet, so the pass for the upper half leaves them out.
  if (drawing.pass.half != PrintHalf::kUpper) DrawCaptions(drawing);
}

}  // namespace zarpo::charts
