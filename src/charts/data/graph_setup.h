// All that one definition makes of the loaded values: what drawing, the report and printing show.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "charts/data/chart_data.h"
#include "charts/data/graph_definition.h"
#include "charts/data/view.h"

namespace zarpo::charts {

constexpr int kMaxSeries = 7;

enum class SeriesFormat { kAmount = 1, kPercent = 2 };
enum class GridStyle { kNone, kSolid, kDotted };
enum class PageStyle { kHalf, kFull, kTwoToAPage };

using LegendText = std::array<std::string, 2>;
constexpr int kLegendWidth = 11;  // Of the installed lines. A definition may bring longer ones.

struct Series {
  int column = 0;  // Of the setup's values.
  SeriesFormat format = SeriesFormat::kAmount;
  LegendText legend;
  char mixed_kind = 0;    // The letter of the drawing position with this number in a mixed graph.
  int colour = 0;         // On the screen.
  int palette_index = 1;  // 1 to 7: picks the tile and the contrast colour.
  int pattern = 1;        // 1 to 7: the colour of its layer on a dot-matrix printer.
  int slice_offset = 0;   // In percent of a pie's radius, as the definition gives it.
};

struct Row {
  int year = 1;       // 1 to 100.
  std::string label;  // From the label file, when the row-label kind is 'F'.
};

struct GraphSetup {
  GraphDefinition definition;  // With the client, the issue age and the agent filled in.
  ChartValueTable values{};    // As loaded, and the derived columns. They need not be finite.
  std::vector<Series> series;  // At most kMaxSeries.
  std::vector<Row> rows;       // In the order shown; there may be none.
  View opening_view;

  std::array<std::string, 2> titles, footer_lines;
  // The texts of the note files. A cover note takes a page of its own, even when it is empty.
  std::string head_note, tail_note;
  std::optional<std::string> cover_note;

  int issue_age = 0;
  char row_label_kind = 0;  // 'Y' or 'N' policy years, 'D' calendar years, 'F' a file, else ages.
  std::string row_label_caption;
  int axis_label_offset = 0;  // A year is labelled with year + issue_age - axis_label_offset.

  GridStyle grid_style_h = GridStyle::kNone, grid_style_v = GridStyle::kNone;
  float scale_min_specified = 0, scale_max_specified = 0;
  float bar_width_fraction = 1;  // 0.1 to 1.
  bool auto_colours = true;
  bool value_labels = true;
  int slice_offset_max = 0;  // The largest of all the definitions seen so far.

  PageStyle page_style = PageStyle::kHalf;
  bool tile_mode_saved = false;
};

inline float ValueOf(const GraphSetup& setup, const Series& series, const Row& row) {
  return setup.values[series.column][row.year];
}

// Whether a printed graph is drawn at double height, in two halves.
inline bool TileMode(const GraphSetup& setup, const View& view) {
  return setup.tile_mode_saved && view.graph_type != GraphType::kPie &&
         setup.page_style != PageStyle::kTwoToAPage;
}

}  // namespace zarpo::charts
