// A graph of a test's own, and ways of measuring what it has drawn.
#pragma once

#include <algorithm>
#include <climits>
#include <ostream>
#include <vector>

#include "charts/draw/draw_graph.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "tests/support/pc.h"

namespace zarpo::charts {

// Pixels, with all four edges included.
struct Area {
  int left = 0, top = 0, right = kMaxPixelWidth - 1, bottom = kMaxPixelHeight - 1;
  bool operator==(const Area&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Area& area) {
    return out << area.left << ',' << area.top << " to " << area.right << ',' << area.bottom;
  }
};

// On the 640 by 480 screen, with both scales and no legend, the flat plot reaches from 65,24 to
// 575,440.
class GraphTest : public testing::Test {
 protected:
  static constexpr int kFrame = 11;

  GraphTest() {
    settings_.frame_colour = kFrame;
    view_.legend_pos = LegendPos::kNone;
    setup_.issue_age = 44;
  }

  // Series n has colour n and palette entry n, and is called "Sn" on its first legend line.
  void SetSeries(const std::vector<std::vector<float>>& columns) {
    setup_.series.clear();
    setup_.rows.clear();
    for (const std::vector<float>& values : columns) {
      const int n = static_cast<int>(setup_.series.size()) + 1;
      std::ranges::copy(values, setup_.values[n].begin() + 1);
      setup_.series.push_back({.column = n,
                               .legend = {"S" + std::to_string(n), "Value"},
                               .colour = n,
                               .palette_index = n});
    }
    for (int year = 1; year <= std::ssize(columns.front()); ++year) setup_.rows.push_back({year});
  }

  void Draw(const DrawPass& pass = {}) { DrawGraph(settings_, setup_, view_, pass); }

  static int Pixel(int x, int y) { return Canvas().ReadPixel({x, y}); }

  // The colours of the whole width, row by row, both ends included.
  static std::vector<std::vector<int>> Rows(int first, int last) {
    const Canvas canvas;
    std::vector<std::vector<int>> rows;
    for (int y = first; y <= last; ++y) {
      rows.emplace_back();
      for (int x = 0; x < canvas.width(); ++x) rows.back().push_back(canvas.ReadPixel({x, y}));
    }
    return rows;
  }

  // Those of the rows from `first` down in which the screen now differs from rows taken before.
  static std::vector<int> RowsChangedFrom(const std::vector<std::vector<int>>& before, int first) {
    const auto now = Rows(first, first + static_cast<int>(before.size()) - 1);
    std::vector<int> changed;
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (now[i] != before[i]) changed.push_back(first + static_cast<int>(i));
    }
    return changed;
  }

  static std::vector<Point> PixelsOf(int colour, Area within = {}) {
    const Canvas canvas;
    std::vector<Point> found;
    for (int y = within.top; y <= within.bottom; ++y) {
      for (int x = within.left; x <= within.right; ++x) {
        if (canvas.ReadPixel({x, y}) == colour) found.push_back({x, y});
      }
    }
    return found;
  }

  static int Count(int colour, Area within = {}) {
    return static_cast<int>(PixelsOf(colour, within).size());
  }

  static Area Bounds(int colour, Area within = {}) {
    Area bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const auto [x, y] : PixelsOf(colour, within)) {
      bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x),
                std::max(bounds.bottom, y)};
    }
    return bounds;
  }

  // The character whose glyph has its top left corner at a pixel, or '?'.
  static char GlyphAt(Point corner, int height) {
    std::vector<std::uint8_t> rows(height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < 8; ++x) rows[y] |= Pixel(corner.x + x, corner.y + y) != 0 ? 0x80 >> x : 0;
    }
    for (char character = ' '; character <= '~'; ++character) {
      if (std::ranges::equal(Glyph(character, height), rows)) return character;
    }
    return '?';
  }

  // Reads pixel text back, from the places of its characters.
  static std::string PixelText(std::initializer_list<int> xs, int y) {
    std::string text;
    for (const int x : xs) text += GlyphAt({x - 3, y - 6}, 8);
    return text;
  }

  // Reads the cells of the 640 by 480 screen.
  static std::string CellText(Position at, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += GlyphAt({(at.column + i) * 8, at.row * 16}, 16);
    return text;
  }

  test::Pc pc_;
  Settings settings_;
  GraphSetup setup_;
  View view_;
};

}  // namespace zarpo::charts
