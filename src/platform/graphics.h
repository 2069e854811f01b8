// Drawing on the pixel screen. Everything is clipped, whatever the coordinates.
//
// Colours are the mode's own numbers. One that is too high gives the mode's highest, so 15 is white
// everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/screen.h"
#include "platform/video_mode.h"

namespace zarpo {

// y grows downwards.
struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// Which pixels of a line are drawn: bit 15 stands for the first, and the pattern repeats.
using LineStyle = std::uint16_t;
constexpr LineStyle kSolidLine = 0xFFFF;

// What an area is filled with: 8 by 8 pixels, repeated from the screen's top left corner.
struct Brush {
  static constexpr int kSize = 8;
  // Each row stands twice, so that eight pixels can be taken from any place in it.
  std::array<std::array<std::uint8_t, 2 * kSize>, kSize> rows{};
};

struct Ellipse {
  Point centre;
  int radius;    // Across.
  float aspect;  // Height over width.
};

// Angles are radians, counter-clockwise from the right.
Point RimPoint(const Ellipse& ellipse, double angle);

// The screen in the mode that it has when the canvas is made. In the text mode it has no pixels.
class Canvas {
 public:
  Canvas();

  // In pixels.
  int width() const { return width_; }
  int height() const { return height_; }

  // From now on these world points are the screen's corners. Until then, points are pixels.
  void SetWindow(Point top_left, Point bottom_right);

  // From now on nothing is drawn above this world row, text apart. A copy of the canvas draws on
  // the same screen, so it can take a limit that the original does not.
  void ClipAbove(int row);

  // Ignores the window. Outside the screen the colour is 0.
  int ReadPixel(Point at) const { return Contains(at) ? *Address(at) : 0; }

  // Text on the mode's character cells, on a background of colour 0. Ignores the window.
  void WriteText(Position at, std::string_view text, int colour);

  // The character whose shape a cell holds, in whatever colours; a blank when it holds none.
  char ReadCharacter(Position at) const;

  void DrawLine(Point from, Point to, int colour, LineStyle style = kSolidLine);
  void DrawLines(std::initializer_list<Point> points, int colour, LineStyle style = kSolidLine);
  void DrawPolygon(std::initializer_list<Point> corners, int colour);
  void DrawRectangle(Point corner, Point opposite, int colour);
  void DrawEllipse(const Ellipse& ellipse, int colour);

  // An arc with the radii at both ends.
  void DrawSector(const Ellipse& ellipse, float start, float end, int colour);

  Brush SolidBrush(int colour) const;

  // A tile lists its 1, 2, 4 or 8 rows from the top, the leftmost pixel in the highest bits. A row
  // is one byte for each of four bit planes with 16 colours, one byte of four pixels with four
  // colours, and one byte with two.
  Brush TileBrush(std::span<const std::uint8_t> tile) const;

  void FillRectangle(Point corner, Point opposite, const Brush& brush);

  // Fills each column from the highest edge that crosses it to the lowest. The polygon's outline,
  // drawn afterwards, leaves no gap and nothing outside.
  void FillPolygon(std::initializer_list<Point> corners, const Brush& brush);

  // Fills all that can be reached from the seed, never diagonally, without meeting the border
  // colour. The brush may itself contain that colour.
  void FloodFill(Point seed, const Brush& brush, int border);

 private:
  bool Contains(Point at) const {
    return at.x >= 0 && at.x < width_ && at.y >= 0 && at.y < height_;
  }
  bool Drawable(Point at) const { return Contains(at) && at.y >= first_row_; }
  std::uint8_t* Address(Point at) const { return pixels_ + at.y * width_ + at.x; }
  std::uint8_t InMode(int colour) const;
  Point ToPixel(Point world) const;

  // These take pixels.
  void PlotLine(Point from, Point to, std::uint8_t colour, LineStyle style);
  void PlotArc(const Ellipse& ellipse, double start, double end, std::uint8_t colour);
  void FillRows(int left, int right, int top, int bottom, const Brush& brush);
  void FillColumn(int x, int top, int bottom, const Brush& brush);

  const ModeGeometry* geometry_;
  std::uint8_t* pixels_;
  int width_, height_;
  Point window_origin_, window_extent_;  // The extent is 0 without a window.
  int first_row_ = 0;                    // Of the pixels that may be drawn, from the top.
};

}  // namespace zarpo
