/*
 * Draws a graph in text cells: the scale and grid first, then the bars, the ages and the legend.
 * The order matters because later cells replace earlier ones: bars cover the grid, and the age
 * marks take the place of dashes in the base line. Bars and ages step through the same slots,
 * which keeps each age with its bars. Grid and bars also read one scale under one share rule, so
 * their heights match.
 */
#include "charts/draw/character_chart.h"

#include <algorithm>

#include "charts/data/printer_code.h"
#include "charts/draw/legend.h"
#include "charts/draw/line_up.h"
#include "charts/draw/scale.h"
#include "common/number_picture.h"
#include "common/numbers.h"
#include "common/text.h"
#include "platform/screen.h"

namespace zarpo::charts {
namespace {

// By rank. The laser printer has no shades.
constexpr std::string_view kShades = "\xDB\xB1\xB2\xB0\xBA\xD7\xF0", kPrintable = "#@&*\\%/";

// In this file rows and columns count from 1, because halves round to the even one of those.
constexpr int kTopRow = 4, kFootRow = 23, kBaseRow = 24, kLabelRow = 25;
constexpr int kGridLines = 4, kGridStep = 5;
constexpr int kBarRows = kFootRow - kTopRow;

void Put(int row, int column, std::string_view text, Attribute attribute = kPlainAttribute) {
  WriteText({row - 1, column - 1}, text, attribute);
}

// Each row of the graph has a slot, with a bar for each series.
struct Slots {
  int left, width, bar_width;
};

// For 9 rows and 2 series in 61 columns from column 10, a slot is 6 wide and a bar 3. The 7 spare
// columns are halved, so the first slot starts at 13.5, rounded to 14.
Slots LayOutSlots(const GraphSetup& setup, int left, int width) {
  const int rows = static_cast<int>(setup.rows.size());
  const int count = static_cast<int>(setup.series.size());
  // When there is too little room, bars overlap and do not vanish.
  const int slot = std::max(width / std::max(rows, 1), 1);
  return {RoundToInt(left + std::max(width - rows * slot, 0) / 2.0f), slot,
          std::max(slot / std::max(count, 1), 1)};
}

void DrawGrid(const GraphSetup& setup, const View& view, const Scale& scale, int left, int width) {
  for (int line = 0; line < kGridLines; ++line) {
    const int row = kTopRow + line * kGridStep;
    const float value = ((kGridLines - line) * scale.height(kCharacterShare) / kGridLines +
                         scale.foot(kCharacterShare)) /
                        scale.divisor;
    // Both pictures have seven characters, so labels at columns 2 and 72 stay clear of a grid that
    // runs from 10 to 70.
    const std::string label = FormatPicture(scale.percent ? "####.#%" : "$$#####", value);
    if (view.scale_left) Put(row, 2, label);
    if (view.scale_right) Put(row, 72, label);
    if (setup.grid_style_h == GridStyle::kNone) continue;
    Put(row, left, Repeat(setup.grid_style_h == GridStyle::kDotted ? '.' : '-', width));
  }
  Put(kBaseRow, left, Repeat('-', width));
}

// How many rows a value's bar rises over the foot row. The rows are multiplied in before the
// scale's height is divided out, which decides how a half rounds.
float RowsOf(const Scale& scale, float value) {
  constexpr ShareRule kRule = kCharacterShare;
  // With a foot of 0 and a height of 100, a value of 50 gives 9.5 rows. DrawBars then rounds 23 -
  // 9.5, or 13.5, to 14 and fills rows 14 to 23.
  const float rows = kBarRows * (value - scale.foot(kRule)) / scale.height(kRule);
  return std::clamp(rows, kBarRows * kRule.lowest, kBarRows * kRule.highest);
}

void DrawBars(const GraphSetup& setup, const Scale& scale, const Slots& slots,
              const DrawnSeries& drawn, Cell fill) {
  int column = slots.left + (drawn.rank - 1) * slots.bar_width;
  for (const Row& row : setup.rows) {
    const float rows = RowsOf(scale, ValueOf(setup, *drawn.series, row));
    // A rise above 0, however small, fills at least the foot row.
    if (rows > 0) {
      const int top = std::max(RoundToInt(kFootRow - rows), 1);
      FillRect({top - 1, column - 1, kFootRow - top + 1, slots.bar_width}, fill);
    }
    column += slots.width;
  }
}

void DrawAges(const Settings& settings, const GraphSetup& setup, const Slots& slots) {
  // The age starts with the first of two bars, with the second of four, and half a bar in for
  // three.
  const float bars_before = std::max(static_cast<float>(setup.series.size()) / 2 - 1, 0.0f);
  const int first = RoundToInt(slots.left + bars_before * slots.bar_width);
  int column = first, free_column = first;  // Ages are left out where they would run together.
  for (const Row& row : setup.rows) {
    Put(kBaseRow, column, "+");
    if (column >= free_column) {
      const std::string age = FormatPicture("##", row.year - settings.age_offset + setup.issue_age);
      Put(kLabelRow, column, age);
      // Room for two digits and a space.
      free_column = column + 3;
    }
    column += slots.width;
  }
  if (first > 3) Put(kLabelRow, 1, "AGE");
  // The word fills columns 78 to 80, so the last age has to end by column 77.
  if (free_column <= 79) Put(kLabelRow, 78, "AGE");
}

}  // namespace

void DrawCharacterChart(const Settings& settings, const GraphSetup& setup, const View& view,
                        const DrawPass& pass) {
  SetVideoMode(VideoMode::kText);
  const Scale scale = ComputeScale(setup, view.screen_code);
  const int left = view.scale_left ? 10 : 1, width = (view.scale_right ? 71 : 80) - left;
  DrawGrid(setup, view, scale, left, width);

  const bool for_laser = pass.on_paper && settings.devices.printer_code == kPrinterLaser;
  const auto fill_of = [&](const DrawnSeries& drawn) {
    // Both strings hold seven characters, so a rank has to lie between 1 and 7.
    return Cell{(for_laser ? kPrintable : kShades)[drawn.rank - 1], MakeAttribute(drawn.colour, 0)};
  };
  const std::vector<DrawnSeries> line_up = LineUp(settings, setup, view, pass);
  const Slots slots = LayOutSlots(setup, left, width);
  if (scale.Plots(kCharacterShare)) {
    for (const DrawnSeries& drawn : line_up) DrawBars(setup, scale, slots, drawn, fill_of(drawn));
  }
  DrawAges(settings, setup, slots);

  int position = 0;
  for (const DrawnSeries& drawn : line_up) {
    const LegendEntry entry = RowLegendEntry(view, *drawn.series, position++);
    const Cell fill = fill_of(drawn);
    // Two cells of fill and the equals sign take up the three columns before the text.
    WriteText({entry.at.row, entry.at.column - 3}, Repeat(fill.character, 2) + '=', fill.attribute);
    WriteText(entry.at, entry.text, MakeAttribute(kWhite, kBlack));
  }
}

}  // namespace zarpo::charts
