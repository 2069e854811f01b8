// One pass over a graph: what is drawn, on what, and in which colours.
#pragma once

#include <vector>

#include "charts/data/graph_setup.h"
#include "charts/data/settings.h"
#include "charts/data/view.h"
#include "charts/draw/draw_pass.h"
#include "charts/draw/line_up.h"
#include "charts/draw/palette.h"
#include "charts/draw/scale.h"
#include "platform/graphics.h"

namespace zarpo::charts {

// The world that the graph is laid out in.
struct Sheet {
  int width, height;
  int base_height;  // The height before it is doubled for printing in halves.
  int half_top;     // The world row at the top of the screen.
  bool two_to_a_page;
  int char_width, text_scale;  // Of pixel text: its advance, and how often each row is drawn.

  int half_width() const { return width / 2; }
};

struct Inks {
  bool in_colour;  // Else the series have tiles.
  int outline;     // Around and across the series, when in colour.
  int frame;
  bool with_frame;  // False in the layer of one series, which has no grid and no texts either.
  bool with_background;
};

struct Drawing {
  const Settings& settings;
  const GraphSetup& setup;
  const View& view;
  const DrawPass& pass;
  const Scale scale;
  const std::vector<DrawnSeries> line_up;
  const Sheet sheet;
  const Inks inks;
  Canvas canvas;

  int series_count() const { return static_cast<int>(line_up.size()); }
  int row_count() const { return static_cast<int>(setup.rows.size()); }

  // The four-colour mode has half as many columns as the others.
  bool narrow() const { return view.screen_code == kScreenFourColour; }

  // Rows count from 1.
  float Value(const DrawnSeries& drawn, int row) const {
    return ValueOf(setup, *drawn.series, setup.rows[row - 1]);
  }

  // What the areas of a series are filled with: its colour or its tile.
  Brush BrushOf(const DrawnSeries& drawn) const {
    return inks.in_colour ? canvas.SolidBrush(drawn.colour) : TileOf(drawn.palette_index);
  }
};

}  // namespace zarpo::charts
