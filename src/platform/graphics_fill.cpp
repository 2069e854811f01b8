// Brushes and the areas that they fill.
#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "platform/slope.h"

namespace zarpo {
namespace {

constexpr int kPlanes = 4;

std::uint8_t TilePixel(std::span<const std::uint8_t> row, int x, int colours) {
  if (colours == 4) return row[0] >> (6 - 2 * (x % 4)) & 3;
  std::uint8_t colour = 0;
  for (std::size_t plane = 0; plane < row.size(); ++plane) {
    colour |= (row[plane] >> (7 - x % 8) & 1) << plane;
  }
  return colour;
}

// Part of a column, both ends included.
struct Extent {
  int top, bottom;
};

// How far up and down some edges reach in each column from the first to the last.
class ColumnExtents {
 public:
  ColumnExtents(int first, int last) : first_(first), last_(last) {
    std::fill(columns_.begin() + first, columns_.begin() + last + 1, Extent{INT_MAX, INT_MIN});
  }

  void AddEdge(Point from, Point to) {
    if (from.x > to.x) std::swap(from, to);
    const int first = std::max(from.x, first_), last = std::min(to.x, last_);
    if (first > last) return;
    Slope slope(from, to, first);
    for (int x = first; x <= last; ++x, slope.Step()) {
      columns_[x] = {std::min(columns_[x].top, slope.y()), std::max(columns_[x].bottom, slope.y())};
    }
  }

  Extent At(int x) const { return columns_[x]; }

  // The rows that all the columns share. When there are none, its top lies below its bottom.
  Extent Common() const {
    Extent common{INT_MIN, INT_MAX};
    for (int x = first_; x <= last_; ++x) {
      common = {std::max(common.top, columns_[x].top), std::min(common.bottom, columns_[x].bottom)};
    }
    return common;
  }

 private:
  int first_, last_;
  std::array<Extent, kMaxPixelWidth> columns_;
};

// Part of a row, both ends included.
struct Run {
  int y, left, right;
};

// The whole of the run without the border colour that holds a pixel.
Run RunAround(std::span<const std::uint8_t> row, Point at, std::uint8_t border) {
  const auto here = row.begin() + at.x;
  const auto begin = std::find(std::make_reverse_iterator(here), row.rend(), border).base();
  const auto end = std::find(here, row.end(), border);
  return {at.y, static_cast<int>(begin - row.begin()), static_cast<int>(end - row.begin()) - 1};
}

}  // namespace

Brush Canvas::SolidBrush(int colour) const {
  Brush brush;
  for (auto& row : brush.rows) row.fill(InMode(colour));
  return brush;
}

Brush Canvas::TileBrush(std::span<const std::uint8_t> tile) const {
  const std::size_t row_size = geometry_->colours == 16 ? kPlanes : 1;
  const std::size_t tile_rows = tile.size() / row_size;
  Brush brush;
  if (tile_rows == 0) return brush;
  for (std::size_t y = 0; y < brush.rows.size(); ++y) {
    const auto row = tile.subspan(y % tile_rows * row_size, row_size);
    for (int x = 0; x < 2 * Brush::kSize; ++x) {
      brush.rows[y][x] = TilePixel(row, x, geometry_->colours);
    }
  }
  return brush;
}

void Canvas::FillColumn(int x, int top, int bottom, const Brush& brush) {
  std::uint8_t* const column = pixels_ + x;
  const int width = width_, last = std::min(bottom, height_ - 1);
  for (int y = std::max(top, first_row_); y <= last; ++y) {
    column[y * width] = brush.rows[y & (Brush::kSize - 1)][x & (Brush::kSize - 1)];
  }
}

void Canvas::FillRows(int left, int right, int top, int bottom, const Brush& brush) {
  constexpr int kStep = Brush::kSize;
  left = std::max(left, 0);
  right = std::min(right, width_ - 1);
  if (right - left + 1 < kStep) {
    for (int x = left; x <= right; ++x) FillColumn(x, top, bottom, brush);
    return;
  }
  // Eight pixels at a time; the last eight may overlap those before them.
  std::uint8_t* const pixels = pixels_;
  const int width = width_, last = std::min(bottom, height_ - 1), tail = right - kStep + 1;
  for (int y = std::max(top, first_row_); y <= last; ++y) {
    const std::uint8_t* const pattern = brush.rows[y % kStep].data();
    std::uint8_t* const row = pixels + y * width;
    std::uint64_t eight = 0;
    std::memcpy(&eight, pattern + left % kStep, kStep);
    for (int x = left; x < tail; x += kStep) std::memcpy(row + x, &eight, kStep);
    std::memcpy(row + tail, pattern + tail % kStep, kStep);
  }
}

void Canvas::FillRectangle(Point corner, Point opposite, const Brush& brush) {
  const Point a = ToPixel(corner), b = ToPixel(opposite);
  FillRows(std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y), brush);
}

void Canvas::FillPolygon(std::initializer_list<Point> corners, const Brush& brush) {
  if (corners.size() == 0) return;
  const auto [leftmost, rightmost] =
      std::minmax(corners, [](Point a, Point b) { return a.x < b.x; });
  const int first = std::max(ToPixel(leftmost).x, 0);
  const int last = std::min(ToPixel(rightmost).x, width_ - 1);
  if (first > last) return;

  ColumnExtents extents(first, last);
  Point previous = ToPixel(*std::rbegin(corners));
  for (const Point corner : corners) {
    const Point pixel = ToPixel(corner);
    extents.AddEdge(std::exchange(previous, pixel), pixel);
  }

  // Rows are much quicker to fill than columns, so those that cross the whole polygon go first.
  const Extent core = extents.Common();
  const bool has_core = core.top <= core.bottom;
  if (has_core) FillRows(first, last, core.top, core.bottom, brush);
  for (int x = first; x <= last; ++x) {
    const Extent column = extents.At(x);
    FillColumn(x, column.top, has_core ? core.top - 1 : column.bottom, brush);
    if (has_core) FillColumn(x, core.bottom + 1, column.bottom, brush);
  }
}

// The whole area is found before any of it is filled, so what the brush paints cannot matter.
void Canvas::FloodFill(Point seed, const Brush& brush, int border) {
  seed = ToPixel(seed);
  const std::uint8_t wall = InMode(border);
  if (!Drawable(seed)) return;

  std::vector<Run> runs;
  std::vector<bool> found(static_cast<std::size_t>(width_) * height_);  // By a run's left end.
  const auto find_runs = [&](int y, int left, int right) {
    if (y < first_row_ || y >= height_) return;
    const std::span<const std::uint8_t> row(Address({0, y}), width_);
    for (int x = left; x <= right; ++x) {
      if (row[x] == wall) continue;
      const Run run = RunAround(row, {x, y}, wall);
      if (!found[y * width_ + run.left]) runs.push_back(run);
      found[y * width_ + run.left] = true;
      x = run.right;
    }
  };
  find_runs(seed.y, seed.x, seed.x);
  for (std::size_t next = 0; next < runs.size(); ++next) {
    const Run run = runs[next];
    find_runs(run.y - 1, run.left, run.right);
    find_runs(run.y + 1, run.left, run.right);
  }
  for (const Run& run : runs) FillRows(run.left, run.right, run.y, run.y, brush);
}

}  // namespace zarpo
