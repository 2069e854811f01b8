#include "charts/draw/pie.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <ranges>

#include "charts/draw/axes.h"
#include "charts/draw/graph_mode.h"
#include "charts/draw/pixel_text.h"
#include "common/numbers.h"
#include "common/text.h"

namespace zarpo::charts {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// What the width and the height are divided by to give a centre; for two pies, three and so on.
constexpr struct {
  float across, down;
} kCentres[kMaxPies - 1][kMaxPies] = {
    {{3.66f, 2.7f}, {1.39f, 1.5f}},
    {{4.57f, 3.084f}, {1.28f, 3.084f}, {2, 1.41f}},
    {{4.54f, 3.448f}, {1.47f, 3.448f}, {3.28f, 1.343f}, {1.3f, 1.343f}},
    {{5.333f, 3.59f}, {1.23f, 3.59f}, {2, 1.934f}, {5.333f, 1.323f}, {1.23f, 1.323f}},
};

// Angles count from the bottom of the pie.
struct Slice {
  const DrawnSeries* drawn;
  int percentage;
  float start, end;
  Ellipse shape;  // The pie's, moved when the slice is pulled out.
  bool pulled_out;

  bool whole() const { return start == 0 && end == 2 * kPi; }
  float middle() const { return start + (end - start) / 2; }
};

struct Pie {
  Ellipse shape;
  std::vector<Slice> slices;  // None when no amount is positive.
};

int PieCount(const Drawing& drawing) { return std::min(drawing.row_count(), kMaxPies); }

// What makes a circle round, on the monitor or with the printer's dots.
float Aspect(const Drawing& drawing) {
  const int height = drawing.sheet.base_height;
  const float on_screen = static_cast<float>(height) / drawing.sheet.width * 1.33333f;
  if (!drawing.pass.on_paper) return on_screen;
  const bool low = height < 300;
  switch (drawing.settings.devices.printer_code) {
    case 7:
    case 8:
      return low ? 0.5f : height > 400 ? 0.66f : on_screen;
    case 6:
    case 9:
      return low ? 0.33f : IsTall(drawing.view.screen_code) ? 1 : 0.5f;
    default:
      return low ? 0.3f : 0.6f;
  }
}

Ellipse ShapeOfPie(const Drawing& drawing, int row) {
  const int count = PieCount(drawing);
  const LegendPos legend = drawing.view.legend_pos;
  const bool beside_legend = legend == LegendPos::kLeft || legend == LegendPos::kRight;
  const int legend_room = beside_legend ? RoundToInt(drawing.sheet.width * 0.205f) : 0;
  const auto width = static_cast<float>(drawing.sheet.width - legend_room);
  const auto height = static_cast<float>(drawing.sheet.base_height);

  Point centre{RoundToInt(width / 2), RoundToInt(height / 2 + height / 51)};
  if (count > 1) {
    const auto [across, down] = kCentres[count - 2][row - 1];
    centre = {RoundToInt(width / across), RoundToInt(height / down)};
  }
  if (legend == LegendPos::kLeft) centre.x += legend_room;

  // Pies shrink to leave room for the slices that are pulled out.
  const PieRadius radii = GraphModeOf(drawing.view.screen_code).pie_radii[count - 1];
  const auto full = static_cast<float>(beside_legend ? radii.beside_legend : radii.alone);
  const int radius = RoundToInt(full - full * drawing.setup.slice_offset_max * 0.0066f);
  return {centre, std::max(radius, 1), Aspect(drawing)};
}

// The point at an angle and at so many pixels across, and so many before the aspect, from a centre.
Point PointAt(const Ellipse& shape, float angle, float across, float down) {
  return {RoundToInt(shape.centre.x + across * std::sin(angle)),
          RoundToInt(shape.centre.y + down * std::cos(angle) * shape.aspect)};
}

Point PointAt(const Ellipse& shape, float angle, float share_of_radius) {
  return PointAt(shape, angle, shape.radius * share_of_radius, shape.radius * share_of_radius);
}

Pie MakePie(const Drawing& drawing, int row) {
  Pie pie{ShapeOfPie(drawing, row)};
  const auto by_rank = std::views::reverse(drawing.line_up);
  float total = 0;
  for (const DrawnSeries& drawn : by_rank) total += std::max(drawing.Value(drawn, row), 0.0f);

  float start = 0;
  for (const DrawnSeries& drawn : by_rank) {
    const float value = drawing.Value(drawn, row);
    if (value <= 0) continue;
    Slice slice{&drawn, RoundToInt(value / total * 100), start, start + value / total * 2 * kPi,
                pie.shape};
    slice.pulled_out = drawn.series->slice_offset > 0 && slice.percentage < 100;
    if (slice.pulled_out) {
      slice.shape.centre = PointAt(pie.shape, slice.middle(), drawn.series->slice_offset / 100.0f);
    }
    pie.slices.push_back(slice);
    start = slice.end;
  }
  return pie;
}

// Whether a point lies between the two radii as they are drawn, with their ends on whole pixels.
bool IsBetweenRadii(const Slice& slice, Point point) {
  const Point centre = slice.shape.centre;
  const auto turn_from = [&](float angle) {
    const Point rim = PointAt(slice.shape, angle, 1);
    return (rim.y - centre.y) * (point.x - centre.x) - (rim.x - centre.x) * (point.y - centre.y);
  };
  return slice.end - slice.start > kPi / 2 ||
         (turn_from(slice.start) > 0 && turn_from(slice.end) < 0);
}

// The inside of a thin slice is a string of separate pockets, so it is flooded from every free
// pixel along its middle. A pixel is free while it is black: the slices do not overlap.
void PaintSlice(Drawing& drawing, const Slice& slice) {
  const Brush brush = drawing.BrushOf(*slice.drawn);
  const int radius = slice.shape.radius;
  for (const float share : {0.5f, 0.6f, 0.7f, 0.8f}) {
    const Point seed = PointAt(slice.shape, slice.middle(), share);
    if (radius * slice.shape.aspect < 5) return;
    if (!IsBetweenRadii(slice, seed) || drawing.canvas.ReadPixel(seed) != kBlack) continue;
    drawing.canvas.FloodFill(seed, brush, kWhite);
    return;
  }
}

void DrawSlice(Drawing& drawing, const Slice& slice) {
  if (slice.whole()) {
    drawing.canvas.DrawEllipse(slice.shape, kWhite);
  } else {
    drawing.canvas.DrawSector(slice.shape, slice.start - kPi / 2, slice.end - kPi / 2, kWhite);
  }
  if (slice.end - slice.start > PieCount(drawing) * 0.01f + 0.06f) PaintSlice(drawing, slice);
}

// Returns the lowest row that the caption has to clear.
int LabelSlice(Drawing& drawing, const Slice& slice) {
  const Ellipse& shape = slice.shape;
  if (slice.whole()) return RoundToInt(shape.radius * shape.aspect - 3 + shape.centre.y);

  const GraphMode& mode = GraphModeOf(drawing.view.screen_code);
  const Point at = PointAt(shape, slice.middle(),
                           (shape.radius + mode.pie_label_across) * (slice.pulled_out ? 1 : 1.1f),
                           (shape.radius + mode.pie_label_down) * (slice.pulled_out ? 1 : 1.05f));
  if (drawing.setup.value_labels) {
    const std::string text = Format("%2d%%", slice.percentage);
    const int advance = drawing.sheet.char_width;
    const int width = slice.percentage < 10 ? 2 * advance + 10 : Length(text) * advance - 2;
    DrawText(drawing, {RoundToInt(at.x - width / 2.0f), at.y + 3}, text);
  }
  return std::max({at.y, PointAt(shape, slice.start, 1).y, PointAt(shape, slice.end, 1).y});
}

// Likewise.
int LabelEmptyPie(Drawing& drawing, const Ellipse& shape) {
  constexpr std::string_view kNote = "N/A = not available for negative amounts";
  if (drawing.sheet.two_to_a_page) {
    DrawText(drawing, {drawing.narrow() ? 3 : 155, CaptionY(drawing)}, kNote);
  } else {
    drawing.canvas.WriteText({CaptionRow(drawing), drawing.narrow() ? 0 : 19}, kNote, kWhite);
  }
  const int y = shape.centre.y + shape.radius / 4;
  DrawText(drawing, {shape.centre.x - 13, y}, "N/A");
  return y + 10;
}

void LabelPie(Drawing& drawing, const Pie& pie, int row) {
  int lowest = pie.slices.empty() ? LabelEmptyPie(drawing, pie.shape) : 0;
  for (const Slice& slice : pie.slices) lowest = std::max(lowest, LabelSlice(drawing, slice));

  const GraphSetup& setup = drawing.setup;
  if (setup.row_label_caption <= " ") return;
  std::string caption = RowLabel(setup, row);
  if (setup.row_label_kind != 'F') caption = setup.row_label_caption + ' ' + caption;
  const int x = RoundToInt(pie.shape.centre.x - kUsualCharWidth * (Length(caption) / 2.0f));
  DrawText(drawing, {x, lowest + 13}, caption);
}

}  // namespace

void DrawPies(Drawing& drawing) {
  if (!drawing.scale.finite) return;
  std::vector<Pie> pies;
  for (int row = 1; row <= PieCount(drawing); ++row) pies.push_back(MakePie(drawing, row));
  for (const Pie& pie : pies) {
    for (const Slice& slice : pie.slices) DrawSlice(drawing, slice);
  }
  // The texts come last, because a flood would stop at them.
  if (!drawing.inks.with_frame) return;
  for (int row = 1; row <= PieCount(drawing); ++row) LabelPie(drawing, pies[row - 1], row);
}

}  // namespace zarpo::charts
