// Everything is painted from the back to the front, so nearer faces hide farther ones.
#include "charts/draw/box_series.h"

#include <algorithm>

#include "common/numbers.h"

namespace zarpo::charts {
namespace {

constexpr float kBarGap = 0.35f;  // Of a row's slot.
constexpr int kRibbonThickness = 10;

// An upright edge.
struct Post {
  int x, top, bottom;

  Point head() const { return {x, top}; }
  Point foot() const { return {x, bottom}; }
};

// A block, or one row's piece of a ribbon.
struct Solid {
  Post left, right;  // Of the front.
  Post back_left, back_right;
};

struct Lane {
  Point start;   // Its corner nearest to the viewer.
  Stride depth;  // From the front of a solid to its back.
};

struct Look {
  Brush face;  // The top and the front.
  Brush side;
  int outline;
  int contrast;  // Without colour only.
};

Look LookOf(const Drawing& drawing, const DrawnSeries& drawn) {
  const Brush face = drawing.BrushOf(drawn);
  if (drawing.inks.in_colour) return {face, face, drawing.inks.outline};
  return {face, drawing.canvas.SolidBrush(kBlack), kWhite, ContrastOf(drawn.palette_index)};
}

Lane LaneOf(const Drawing& drawing, const Box& box, int rank) {
  const float fraction = drawing.setup.bar_width_fraction;
  return {{RoundToInt(box.front.x - (rank - 1) * box.lane.across),
           RoundToInt(box.front.y - (rank - 1) * box.lane.up)},
          {fraction * box.lane.across, fraction * box.lane.up}};
}

// The point on the front of a lane where a row's slot ends.
Point SlotEnd(const Box& box, const Lane& lane, int row) {
  return {RoundToInt(lane.start.x + row * box.row.across),
          RoundToInt(lane.start.y - row * box.row.up)};
}

Solid MakeSolid(Post left, Post right, const Lane& lane) {
  const int across = RoundToInt(lane.depth.across), up = RoundToInt(lane.depth.up);
  const auto behind = [&](Post post) {
    return Post{post.x - across, post.top - up, post.bottom - up};
  };
  return {left, right, behind(left), behind(right)};
}

float Share(const Drawing& drawing, const DrawnSeries& drawn, int row) {
  return drawing.scale.Share(drawing.Value(drawn, row), kBoxShare);
}

// Whether a face that reaches back from an edge of the front is seen from above. One that falls
// away more steeply than the eye looks down is seen from below.
bool IsSeenFromAbove(Point left, Point right, Point back_left) {
  return (right.x - left.x) * (left.y - back_left.y) >= (right.y - left.y) * (left.x - back_left.x);
}

Brush Hatched(const Drawing& drawing, Brush brush, int first_line_x) {
  const int spacing = drawing.pass.hatch_spacing;
  const Brush lines = drawing.canvas.SolidBrush(drawing.inks.outline);
  for (auto& row : brush.rows) {
    for (std::size_t x = first_line_x % spacing; x < row.size(); x += spacing) {
      row[x] = lines.rows[0][x];
    }
  }
  return brush;
}

// In colour the front is hatched, from the given column to the left, to set it off from the top.
void DrawTopAndFront(Drawing& drawing, const Solid& solid, const Look& look, int hatch_x) {
  Canvas& canvas = drawing.canvas;
  const auto& [left, right, back_left, back_right] = solid;
  const auto top = {left.head(), back_left.head(), back_right.head(), right.head()};
  const auto underside = {left.foot(), back_left.foot(), back_right.foot(), right.foot()};
  const auto front = {left.head(), right.head(), right.foot(), left.foot()};
  const bool shows_top = IsSeenFromAbove(left.head(), right.head(), back_left.head());

  if (!IsSeenFromAbove(left.foot(), right.foot(), back_left.foot())) {
    canvas.FillPolygon(underside, look.face);
    canvas.DrawPolygon(underside, look.outline);
  }
  if (shows_top) canvas.FillPolygon(top, look.face);
  canvas.FillPolygon(front,
                     drawing.inks.in_colour ? Hatched(drawing, look.face, hatch_x) : look.face);
  if (shows_top) canvas.DrawLines(top, look.outline);

  if (drawing.inks.in_colour) {
    canvas.DrawLine(left.head(), right.head(), look.outline);
  } else {
    canvas.DrawLine(left.foot(), right.foot(), look.outline);
    canvas.DrawLines({left.head(), right.head(), right.foot()}, look.contrast);
    if (shows_top) canvas.DrawLine(back_right.head(), right.head(), look.contrast);
  }
}

void DrawSide(Canvas& canvas, const Solid& solid, const Look& look, bool outlined) {
  const auto side = {solid.left.head(), solid.back_left.head(), solid.back_left.foot(),
                     solid.left.foot()};
  canvas.FillPolygon(side, look.side);
  if (outlined) {
    canvas.DrawPolygon(side, look.outline);
  } else {
    canvas.DrawLine(solid.left.head(), solid.back_left.head(), look.outline);
  }
}

void DrawBlocks(Drawing& drawing, const Box& box, const DrawnSeries& drawn, float gap) {
  const Lane lane = LaneOf(drawing, box, drawn.rank);
  const Look look = LookOf(drawing, drawn);
  for (int row = drawing.row_count(); row >= 1; --row) {
    const float share = Share(drawing, drawn, row);
    if (share == 0) continue;
    const int height = RoundToInt(box.wall_height() * share);
    const Point start = SlotEnd(box, lane, row - 1), right = SlotEnd(box, lane, row);
    const Point left{RoundToInt(start.x + gap * (right.x - start.x)),
                     RoundToInt(start.y - gap * (start.y - right.y))};
    const Solid block =
        MakeSolid({left.x, left.y - height, left.y}, {right.x, right.y - height, right.y}, lane);
    DrawTopAndFront(drawing, block, look, right.x);
    DrawSide(drawing.canvas, block, look, true);
  }
}

// A slot rises from the value of the row before to its own. The first is level.
void DrawRibbon(Drawing& drawing, const Box& box, const DrawnSeries& drawn) {
  const Lane lane = LaneOf(drawing, box, drawn.rank);
  const Look look = LookOf(drawing, drawn);
  const auto post = [&](int row) {
    const Point floor = SlotEnd(box, lane, row);
    const int top =
        floor.y - RoundToInt(box.wall_height() * Share(drawing, drawn, std::max(row, 1)));
    const bool floats = drawn.kind == GraphType::kLine;
    return Post{floor.x, top, floats ? std::min(top + kRibbonThickness, floor.y) : floor.y};
  };
  for (int row = drawing.row_count(); row >= 1; --row) {
    const Solid piece = MakeSolid(post(row - 1), post(row), lane);
    DrawTopAndFront(drawing, piece, look, piece.right.x - 1);
    // The next piece hides the side of any other.
    if (row == 1) DrawSide(drawing.canvas, piece, look, !drawing.inks.in_colour);
  }
}

}  // namespace

void DrawBoxSeries(Drawing& drawing, const Box& box) {
  if (!drawing.scale.Plots(kBoxShare)) return;
  for (const DrawnSeries& drawn : drawing.line_up) {
    if (drawn.kind == GraphType::kLine || drawn.kind == GraphType::kArea) {
      DrawRibbon(drawing, box, drawn);
    } else {
      DrawBlocks(drawing, box, drawn, drawn.kind == GraphType::kHistogram ? 0 : kBarGap);
    }
  }
}

}  // namespace zarpo::charts
