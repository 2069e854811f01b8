// The canvas itself, its text and its outlines. Fills are in graphics_fill.cpp.
#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/font.h"
#include "platform/machine.h"
#include "platform/slope.h"

namespace zarpo {
namespace {

// Far outside any screen, and small enough for the product of two differences to fit 64 bits.
constexpr std::int64_t kFarthest = 1 << 28;

// Keeps the walk around an ellipse short.
constexpr int kLargestRadius = 4096;

int ToScreenAxis(int world, int origin, int extent, int pixels) {
  std::int64_t pixel = world;
  if (extent > 0) pixel = FloorDivide((pixel - origin) * (pixels - 1) + extent / 2, extent);
  return static_cast<int>(std::clamp(pixel, -kFarthest, kFarthest));
}

// Of the pixels on one axis, both ends included.
struct Range {
  int first, last;
};

// Calls plot(along, across, step) for the pixels of a line that lie in the ranges. It has one for
// each place along its longer axis; steps count from the start of the line.
template <typename Plot>
void WalkLine(Point from, Point to, Range along_range, Range across_range, Plot plot) {
  const int start = from.x;
  // Always walked the same way, so that the pixels do not depend on the direction.
  if (from.x > to.x) std::swap(from, to);
  const int first = std::max(from.x, along_range.first), last = std::min(to.x, along_range.last);
  if (first > last) return;
  Slope slope(from, to, first);
  for (int along = first; along <= last; ++along, slope.Step()) {
    const int across = slope.y();
    if (across >= across_range.first && across <= across_range.last) {
      plot(along, across, std::abs(along - start));
    }
  }
}

bool AreNeighbours(Point a, Point b) {
  return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

}  // namespace

Point RimPoint(const Ellipse& ellipse, double angle) {
  const double across = std::clamp(ellipse.radius, 0, kLargestRadius);
  const double down = std::clamp<double>(across * ellipse.aspect, 0, kLargestRadius);
  return {ellipse.centre.x + static_cast<int>(std::lround(across * std::cos(angle))),
          ellipse.centre.y - static_cast<int>(std::lround(down * std::sin(angle)))};
}

Canvas::Canvas()
    : geometry_(&GeometryOf(CurrentVideoMode())),
      pixels_(TheMachine().video.pixels.data()),
      width_(CurrentVideoMode() == VideoMode::kText ? 0 : geometry_->width),
      height_(CurrentVideoMode() == VideoMode::kText ? 0 : geometry_->height) {}

void Canvas::SetWindow(Point top_left, Point bottom_right) {
  window_origin_ = top_left;
  window_extent_ = {bottom_right.x - top_left.x, bottom_right.y - top_left.y};
}

void Canvas::ClipAbove(int row) { first_row_ = std::clamp(ToPixel({0, row}).y, 0, height_); }

std::uint8_t Canvas::InMode(int colour) const {
  return static_cast<std::uint8_t>(std::clamp(colour, 0, geometry_->colours - 1));
}

Point Canvas::ToPixel(Point world) const {
  return {ToScreenAxis(world.x, window_origin_.x, window_extent_.x, width_),
          ToScreenAxis(world.y, window_origin_.y, window_extent_.y, height_)};
}

void Canvas::WriteText(Position at, std::string_view text, int colour) {
  if (at.row < 0 || at.row >= geometry_->text_rows) return;
  const int cell_width = geometry_->width / geometry_->text_columns;
  const int cell_height = geometry_->glyph_height;
  const std::uint8_t ink = InMode(colour);
  for (const char character : text) {
    if (at.column >= geometry_->text_columns) return;
    const int column = at.column++;
    if (column < 0) continue;
    const auto glyph = Glyph(character, cell_height);
    for (int y = 0; y < cell_height; ++y) {
      for (int x = 0; x < cell_width; ++x) {
        const Point pixel{column * cell_width + x, at.row * cell_height + y};
        if (Contains(pixel)) *Address(pixel) = glyph[y] & 0x80 >> x ? ink : 0;
      }
    }
  }
}

char Canvas::ReadCharacter(Position at) const {
  const int left = at.column * (geometry_->width / geometry_->text_columns);
  const int height = geometry_->glyph_height;
  std::array<std::uint8_t, 16> rows{};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (ReadPixel({left + x, at.row * height + y}) != 0) rows[y] |= 0x80 >> x;
    }
  }
  for (int code = ' '; code < 256; ++code) {
    const auto glyph = Glyph(static_cast<char>(code), height);
    if (std::equal(glyph.begin(), glyph.end(), rows.begin())) return static_cast<char>(code);
  }
  return ' ';
}

void Canvas::PlotLine(Point from, Point to, std::uint8_t colour, LineStyle style) {
  // Copies, because a write to a pixel could change a member for all that the compiler knows.
  std::uint8_t* const pixels = pixels_;
  const int width = width_;
  if (from.x == to.x && style == kSolidLine) {
    if (from.x < 0 || from.x >= width) return;
    const int last = std::min(std::max(from.y, to.y), height_ - 1);
    for (int y = std::max(std::min(from.y, to.y), first_row_); y <= last; ++y) {
      pixels[y * width + from.x] = colour;
    }
    return;
  }
  const auto plot = [=](int x, int y, int step) {
    if (style & 0x8000 >> step % 16) pixels[y * width + x] = colour;
  };
  const Range columns{0, width - 1}, rows{first_row_, height_ - 1};
  if (std::abs(to.x - from.x) >= std::abs(to.y - from.y)) {
    WalkLine(from, to, columns, rows, plot);
  } else {
    WalkLine({from.y, from.x}, {to.y, to.x}, rows, columns,
             [=](int y, int x, int step) { plot(x, y, step); });
  }
}

void Canvas::DrawLine(Point from, Point to, int colour, LineStyle style) {
  PlotLine(ToPixel(from), ToPixel(to), InMode(colour), style);
}

void Canvas::DrawLines(std::initializer_list<Point> points, int colour, LineStyle style) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    DrawLine(std::data(points)[i - 1], std::data(points)[i], colour, style);
  }
}

void Canvas::DrawPolygon(std::initializer_list<Point> corners, int colour) {
  DrawLines(corners, colour);
  if (corners.size() > 2) DrawLine(*std::rbegin(corners), *corners.begin(), colour);
}

void Canvas::DrawRectangle(Point corner, Point opposite, int colour) {
  DrawPolygon({corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}}, colour);
}

// Walks the rim in steps of less than a pixel, so the curve has no gap, and leaves out each pixel
// whose two neighbours touch, so it is thin.
void Canvas::PlotArc(const Ellipse& ellipse, double start, double end, std::uint8_t colour) {
  const auto plot = [&](Point at) {
    if (Drawable(at)) *Address(at) = colour;
  };
  const double sweep = std::clamp(end - start, 0.0, 2 * std::numbers::pi);
  const double reach =
      std::clamp<double>(ellipse.radius * std::max<double>(ellipse.aspect, 1), 0, kLargestRadius);
  const int steps = static_cast<int>(sweep * reach * 1.25) + 1;
  Point plotted = RimPoint(ellipse, start), pending = plotted;
  plot(plotted);
  for (int step = 1; step <= steps; ++step) {
    const Point next = RimPoint(ellipse, step == steps ? end : start + sweep * step / steps);
    if (!AreNeighbours(plotted, next)) plot(plotted = pending);
    pending = next;
  }
  plot(pending);
}

void Canvas::DrawEllipse(const Ellipse& ellipse, int colour) {
  PlotArc({ToPixel(ellipse.centre), ellipse.radius, ellipse.aspect}, 0, 2 * std::numbers::pi,
          InMode(colour));
}

void Canvas::DrawSector(const Ellipse& ellipse, float start, float end, int colour) {
  if (!std::isfinite(start) || !std::isfinite(end)) return;
  const Ellipse on_screen{ToPixel(ellipse.centre), ellipse.radius, ellipse.aspect};
  PlotArc(on_screen, start, end, InMode(colour));
  for (const float angle : {start, end}) {
    PlotLine(on_screen.centre, RimPoint(on_screen, angle), InMode(colour), kSolidLine);
  }
}

}  // namespace zarpo
