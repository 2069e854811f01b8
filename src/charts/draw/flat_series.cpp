#include "charts/draw/flat_series.h"

#include <algorithm>

#include "charts/draw/marker.h"
#include "common/numbers.h"

namespace zarpo::charts {
namespace {

bool IsBar(const DrawnSeries& drawn) {
  return drawn.kind == GraphType::kBar || drawn.kind == GraphType::kOverlapping;
}

int ZeroY(const Scale& scale, const FlatPlot& plot) {
  return RoundToInt(plot.bottom + (plot.bottom - plot.top) * scale.min / scale.range());
}

// How many pixels a value stands above the foot of the plot, where the scale begins.
float Rise(const Drawing& drawing, const FlatPlot& plot, const DrawnSeries& drawn, int row) {
  return (plot.bottom - plot.top) * drawing.scale.Share(drawing.Value(drawn, row), kFlatShare);
}

// Where a column stands: on the zero line, or on the foot of a scale that begins above 0.
float FootValue(const Scale& scale) { return std::max(scale.min, 0.0f); }

// What runs off the scale shows it by standing a little outside the frame, clear of the labels.
constexpr int kOverTheTop = 6;

// The highest row that the series may take. Where a column standing out of the frame would reach
// the texts over the plot, as on the sheets of 200 rows, nothing may reach them: columns and areas
// are held under them, and what a line and its markers would draw higher is cut off. The taller
// sheets leave room enough between.
int Ceiling(const FlatPlot& plot) {
  return plot.top - kOverTheTop < plot.under_texts ? plot.under_texts : 0;
}

int HoldUnderTop(const FlatPlot& plot, int y) {
  return std::max(y < plot.top - 4 ? plot.top - kOverTheTop : y, Ceiling(plot));
}

int Lowest(const Scale& scale, const FlatPlot& plot) {
  return scale.min > 0 ? plot.bottom : plot.bottom + 4;
}

int HoldToPlot(const Scale& scale, const FlatPlot& plot, int y) {
  return std::min(HoldUnderTop(plot, y), Lowest(scale, plot));
}

// Where the columns of a series stand. The first begins half a slot to the right of `start`.
struct ColumnPlace {
  int start, width;
};

// Bars stand side by side in places that count from 1 at the left.
ColumnPlace PlaceOfBar(const FlatPlot& plot, GraphType kind, int place, int series_count) {
  if (kind == GraphType::kOverlapping) {
    const float step = plot.slot_width / (2 * series_count + 2);
    return {RoundToInt(plot.left + (place - 0.5f) * step), RoundToInt(4 * step)};
  }
  const float step = plot.slot_width / (series_count + 1);
  return {RoundToInt(plot.left + (place - 1) * step + 0.5f * step), RoundToInt(step)};
}

void DrawColumns(Drawing& drawing, const FlatPlot& plot, const DrawnSeries& drawn,
                 ColumnPlace place) {
  Canvas& canvas = drawing.canvas;
  const int zero_y = ZeroY(drawing.scale, plot);
  const int lowest = Lowest(drawing.scale, plot);
  const Brush brush = drawing.BrushOf(drawn);
  const int outline =
      drawing.inks.in_colour ? drawing.inks.outline : ContrastOf(drawn.palette_index);
  // A black outline would leave nothing of a column that has no inside.
  const bool outlined = place.width > 1 || outline != kBlack;

  for (int row = 1; row <= drawing.row_count(); ++row) {
    if (drawing.Value(drawn, row) == FootValue(drawing.scale)) continue;
    const int end = plot.bottom - RoundToInt(Rise(drawing, plot, drawn, row));
    const int top = HoldUnderTop(plot, std::min(zero_y, end));
    const int base = std::min(std::max(zero_y, end), lowest);
    if (top > base) continue;

    const int left = RoundToInt(place.start + (row - 0.5f) * plot.slot_width);
    const int right = left + place.width;
    canvas.FillRectangle({left, top}, {right, base}, brush);
    if (outlined) canvas.DrawRectangle({left, top}, {right, base}, outline);
    if (zero_y >= top && zero_y <= base) {
      canvas.DrawLine({left, zero_y}, {right, zero_y}, drawing.inks.frame);
    }
  }
}

void DrawCurve(Drawing& drawing, const FlatPlot& plot, const DrawnSeries& drawn) {
  // A line stands a pixel above where the top of a column would, and is held as that is. Where
  // texts come close, it is held no higher than the ceiling, so that its middle row still shows,
  // and no lower than a line at the top of the scale, which stands a pixel over the frame.
  const int highest_middle = std::min(Ceiling(plot), plot.top - 1);
  const auto point = [&](int row, int shift) {
    const int y = RoundToInt(plot.bottom - 1 - Rise(drawing, plot, drawn, row));
    const int held = std::max(HoldToPlot(drawing.scale, plot, y + 1) - 1, highest_middle);
    return Point{RowX(plot, row), held + shift};
  };
  // What of its thickness and its markers would reach the texts is cut off.
  Canvas canvas = drawing.canvas;
  canvas.ClipAbove(Ceiling(plot));
  const int colour = drawing.inks.in_colour ? drawn.colour : kWhite;
  for (int row = 2; row <= drawing.row_count(); ++row) {
    for (const int shift : {-1, 0, 1}) {
      canvas.DrawLine(point(row - 1, shift), point(row, shift), colour);
    }
  }
  if (drawing.inks.in_colour) return;
  for (int row = 1; row <= drawing.row_count(); row += plot.label_step) {
    const Point centre = point(row, 0);
    if (centre.y > 0) DrawMarker(canvas, drawn.rank, centre);
  }
}

void DrawArea(Drawing& drawing, const FlatPlot& plot, const DrawnSeries& drawn) {
  Canvas& canvas = drawing.canvas;
  const int zero_y = ZeroY(drawing.scale, plot), base = std::min(zero_y, plot.bottom);
  const auto point = [&](int row) {
    const int y = RoundToInt(plot.bottom - Rise(drawing, plot, drawn, row));
    return Point{RowX(plot, row), HoldToPlot(drawing.scale, plot, y)};
  };
  const Brush brush = drawing.BrushOf(drawn);
  const int edge = drawing.inks.in_colour ? drawn.colour : ContrastOf(drawn.palette_index);
  for (int row = 2; row <= drawing.row_count(); ++row) {
    const Point from = point(row - 1), to = point(row);
    const auto corners = {Point{from.x, base}, from, to, Point{to.x, base}};
    canvas.FillPolygon(corners, brush);
    if (!drawing.inks.in_colour) canvas.DrawPolygon(corners, kWhite);
    canvas.DrawLine(from, to, edge);
    canvas.DrawLine({from.x, base}, {to.x, base}, drawing.inks.frame);
  }
}

}  // namespace

void DrawFlatSeries(Drawing& drawing, const FlatPlot& plot) {
  if (!drawing.scale.Plots(kFlatShare)) return;
  if (drawing.scale.min < 0 && drawing.inks.with_frame) {
    const int y = ZeroY(drawing.scale, plot);
    drawing.canvas.DrawLine({plot.left, y}, {plot.right, y}, kWhite);
  }

  for (const DrawnSeries& drawn : drawing.line_up) {
    if (drawn.kind == GraphType::kArea) DrawArea(drawing, plot, drawn);
    if (drawn.kind == GraphType::kHistogram) {
      DrawColumns(drawing, plot, drawn, {plot.left, RoundToInt(plot.slot_width)});
    }
  }

  // Every series has a place, and the bars take the middle ones from right to left.
  const int count = drawing.series_count();
  int place = (count + static_cast<int>(std::ranges::count_if(drawing.line_up, IsBar))) / 2;
  for (const DrawnSeries& drawn : drawing.line_up) {
    if (!IsBar(drawn)) continue;
    DrawColumns(drawing, plot, drawn, PlaceOfBar(plot, drawn.kind, place--, count));
  }

  for (const DrawnSeries& drawn : drawing.line_up) {
    if (drawn.kind == GraphType::kLine) DrawCurve(drawing, plot, drawn);
  }
}

}  // namespace zarpo::charts
