#include "charts/draw/pie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "charts/data/printer_code.h"
#include "charts/draw/axes.h"
#include "charts/draw/graph_mode.h"
#include "charts/draw/legend.h"
#include "charts/draw/pixel_text.h"
#include "common/numbers.h"
#include "common/text.h"

namespace zarpo::charts {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The percentage of a slice that is not pulled out stands so many times farther from the centre.
constexpr float kLabelAcross = 1.1f, kLabelDown = 1.05f;
constexpr int kCaptionDrop = 13;

// In pixels. A smaller pie has no inside that a flood could safely start from.
constexpr int kLeastRadius = 4;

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

// The same angle as the canvas counts it.
float FromTheRight(float angle) { return angle - kPi / 2; }

int PieCount(const Drawing& drawing) { return std::min(drawing.row_count(), kMaxPies); }

// What makes a circle round, on the monitor or with the printer's dots.
float Aspect(const Drawing& drawing) {
  const int height = drawing.sheet.base_height;
  const float on_screen = static_cast<float>(height) / drawing.sheet.width * 1.33333f;
  if (!drawing.pass.on_paper) return on_screen;
  const bool low = height < 300;
  const PrinterModel& printer = PrinterOf(drawing.settings);
  const bool six_bit = printer.family == PrinterFamily::kSixBit;
  if (six_bit) return low ? 0.5f : height > 400 ? 0.66f : on_screen;
  if (IsPcl(printer)) return low ? 0.33f : IsTall(drawing.view.screen_code) ? 1 : 0.5f;
  return low ? 0.3f : 0.6f;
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

// The point at an angle on an ellipse around the same centre. The aspect applies to `down` too.
Point PointAt(const Ellipse& shape, float angle, float across, float down) {
  return {RoundToInt(shape.centre.x + across * std::sin(angle)),
          RoundToInt(shape.centre.y + down * std::cos(angle) * shape.aspect)};
}

Point PointAt(const Ellipse& shape, float angle, float share_of_radius) {
  return PointAt(shape, angle, shape.radius * share_of_radius, shape.radius * share_of_radius);
}

bool HasPositiveAmount(const Drawing& drawing, int row) {
  return std::ranges::any_of(
      drawing.line_up, [&](const DrawnSeries& drawn) { return drawing.Value(drawn, row) > 0; });
}

// The pies are laid out on the whole sheet. Where their labels would then run into a legend in rows
// or the note on empty pies, all of them shrink into the height that is left.
std::vector<Ellipse> ShapesOfPies(const Drawing& drawing) {
  std::vector<Ellipse> shapes;
  bool has_note = false;
  for (int row = 1; row <= PieCount(drawing); ++row) {
    shapes.push_back(ShapeOfPie(drawing, row));
    has_note = has_note || !HasPositiveAmount(drawing, row);
  }
  const int height = drawing.sheet.base_height, row_height = height / TextRows(drawing);
  const int above = LegendRowsAt(drawing, LegendPos::kTop) * row_height;
  const int below = (LegendRowsAt(drawing, LegendPos::kBottom) + (has_note ? 1 : 0)) * row_height;
  const auto collides = [&](const Ellipse& shape) {
    const int spacing = GraphModeOf(drawing.view.screen_code).pie_label_down;
    const float reach = (shape.radius + spacing) * shape.aspect * kLabelDown;
    return (above > 0 && shape.centre.y - reach - kPixelTextHeight / 2.0f < above) ||
           (below > 0 && shape.centre.y + reach + kCaptionDrop >= height - below);
  };
  if (std::ranges::none_of(shapes, collides)) return shapes;

  const float share = static_cast<float>(height - above - below) / height;
  for (Ellipse& shape : shapes) {
    shape.centre.y = RoundToInt(above + shape.centre.y * share);
    shape.radius = RoundToInt(shape.radius * share);
  }
  return shapes;
}

Pie MakePie(const Drawing& drawing, const Ellipse& shape, int row) {
  Pie pie{shape};
  std::vector<const DrawnSeries*> by_rank;
  for (const DrawnSeries& drawn : drawing.line_up) by_rank.insert(by_rank.begin(), &drawn);
  float total = 0;
  for (const DrawnSeries* drawn : by_rank) total += std::max(drawing.Value(*drawn, row), 0.0f);

  float start = 0;
  for (const DrawnSeries* drawn : by_rank) {
    const float value = drawing.Value(*drawn, row);
    if (value <= 0) continue;
    Slice slice{drawn, RoundToInt(value / total * 100), start, start + value / total * 2 * kPi,
                pie.shape};
    slice.pulled_out = drawn->series->slice_offset > 0 && slice.percentage < 100;
    if (slice.pulled_out) {
      slice.shape.centre = PointAt(pie.shape, slice.middle(), drawn->series->slice_offset / 100.0f);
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
    const Point rim = RimPoint(slice.shape, FromTheRight(angle));
    return (rim.y - centre.y) * (point.x - centre.x) - (rim.x - centre.x) * (point.y - centre.y);
  };
  return turn_from(slice.start) > 0 && turn_from(slice.end) < 0;
}

void OutlineSlice(Canvas& canvas, const Slice& slice) {
  if (slice.whole()) return canvas.DrawEllipse(slice.shape, kWhite);
  canvas.DrawSector(slice.shape, FromTheRight(slice.start), FromTheRight(slice.end), kWhite);
}

void DrawSlice(Drawing& drawing, const Slice& slice) {
  Canvas& canvas = drawing.canvas;
  const Ellipse& shape = slice.shape;
  OutlineSlice(canvas, slice);
  const float sweep = slice.end - slice.start;
  if (sweep <= PieCount(drawing) * 0.01f + 0.06f || shape.radius * shape.aspect < kLeastRadius)
    return;

  const Brush brush = drawing.BrushOf(*slice.drawn);
  const Point seed = PointAt(shape, slice.middle(), 0.5f);
  const bool sharp = sweep < kPi / 2;
  if (!sharp || IsBetweenRadii(slice, seed)) canvas.FloodFill(seed, brush, kWhite);
  if (sharp) {
    // Near the tip the two radii touch here and there, and shut off pockets from the flood.
    canvas.FillPolygon({shape.centre, RimPoint(shape, FromTheRight(slice.start)),
                        RimPoint(shape, FromTheRight(slice.end))},
                       brush);
    OutlineSlice(canvas, slice);
  }
}

// Returns the lowest row that the caption has to clear.
int LabelSlice(Drawing& drawing, const Slice& slice) {
  const Ellipse& shape = slice.shape;
  if (slice.whole()) return RoundToInt(shape.radius * shape.aspect - 3 + shape.centre.y);

  const GraphMode& mode = GraphModeOf(drawing.view.screen_code);
  const Point at =
      PointAt(shape, slice.middle(),
              (shape.radius + mode.pie_label_across) * (slice.pulled_out ? 1 : kLabelAcross),
              (shape.radius + mode.pie_label_down) * (slice.pulled_out ? 1 : kLabelDown));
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
  DrawText(drawing, {x, lowest + kCaptionDrop}, caption);
}

}  // namespace

void DrawPies(Drawing& drawing) {
  if (!drawing.scale.finite) return;
  std::vector<Pie> pies;
  const std::vector<Ellipse> shapes = ShapesOfPies(drawing);
  for (int row = 1; row <= PieCount(drawing); ++row) {
    pies.push_back(MakePie(drawing, shapes[row - 1], row));
  }
  for (const Pie& pie : pies) {
    for (const Slice& slice : pie.slices) DrawSlice(drawing, slice);
  }
  // The texts come last, because a flood would stop at them.
  if (!drawing.inks.with_frame) return;
  for (int row = 1; row <= PieCount(drawing); ++row) LabelPie(drawing, pies[row - 1], row);
}

}  // namespace zarpo::charts
