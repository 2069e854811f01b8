// The legend: a key and the name of each series, in a box in a top corner or in rows.
#pragma once

#include <string>

#include "charts/draw/drawing.h"

namespace zarpo::charts {

// How many rows of text a legend above or below the graph takes.
int LegendRowCount(const View& view, int series_count);

// The same for the graph being drawn, or 0 when its legend is not in that place.
int LegendRowsAt(const Drawing& drawing, LegendPos pos);

// The lowest row that a legend in rows at the top takes, with its keys, or -1 for no legend.
int LowestRowOfTopLegend(const Drawing& drawing);

// How many rows of text the sheet has, or one half of it. None is lower than pixel text.
int TextRows(const Drawing& drawing);

// The first pixel row of a row of text, which counts from 0 at the top of the sheet or its half.
float TopOfRow(const Drawing& drawing, int row);

struct LegendEntry {
  Position at;  // Of the text. The row counts from the legend's first.
  std::string text;
};

// The entry of a legend in rows for a position of the line-up, which counts from 0.
LegendEntry RowLegendEntry(const View& view, const Series& series, int position);

void DrawLegend(Drawing& drawing);

}  // namespace zarpo::charts
