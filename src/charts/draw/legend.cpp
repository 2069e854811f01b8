/*
 * Draws the legend, in rows at the top or bottom or as a box in a corner, and measures it for the
 * layout. In rows, RowKey and RowLegendEntry split a position by the legend style in the same way,
 * which keeps a key beside its text; the style must therefore not be 0. LowestRowOfTopLegend
 * repeats the placing without drawing, so a change to DrawRowLegend has to be made there too.
 * Unless two graphs share a page, row heights come from the current video mode, which must be set
 * first.
 */
#include "charts/draw/legend.h"

#include <algorithm>

#include "charts/draw/axes.h"
#include "charts/draw/marker.h"
#include "charts/draw/pixel_text.h"
#include "common/numbers.h"
#include "common/text.h"

namespace zarpo::charts {
namespace {

constexpr int kWideStyle = 2;  // Entries to a row when the texts are long.
constexpr int kKeyWidth = 16;

struct KeyPatch {
  Point corner, opposite;
};

// The layer of one series has its keys outlined in black, as the white of the frame belongs to
// another layer.
int LegendColour(const Drawing& drawing) { return drawing.inks.with_frame ? kWhite : kBlack; }

Point TextBeside(const KeyPatch& key) { return {key.opposite.x + 6, key.corner.y + 7}; }

// Where there is no colour, a line is known by its marker.
bool HasMarkerKey(const Drawing& drawing, const DrawnSeries& drawn) {
  // In colour or in 3-D, a line gets a filled patch like the other kinds.
  return !drawing.inks.in_colour && drawn.kind == GraphType::kLine && !drawing.view.three_d;
}

Point CentreOf(const KeyPatch& key) {
  return {RoundToInt((key.corner.x + key.opposite.x) / 2.0f),
          RoundToInt((key.corner.y + key.opposite.y) / 2.0f)};
}

void DrawLegendKey(Drawing& drawing, const DrawnSeries& drawn, const KeyPatch& key) {
  Canvas& canvas = drawing.canvas;
  if (HasMarkerKey(drawing, drawn)) {
    DrawMarker(canvas, drawn.rank, CentreOf(key));
    return;
  }
  canvas.FillRectangle(key.corner, key.opposite, drawing.BrushOf(drawn));
  canvas.DrawRectangle(key.corner, key.opposite, LegendColour(drawing));
}

// The key of a position of the line-up in a legend in rows whose first row of text is given.
KeyPatch RowKey(const Drawing& drawing, int first_row, int position) {
  const View& view = drawing.view;
  const Sheet& sheet = drawing.sheet;
  // On a sheet 640 wide, entries stand 320 apart when there are two to a row, else 208.
  const float share = view.legend_style == kWideStyle ? 0.5f : 0.325f;
  const int key_height = sheet.base_height < 300 ? 5 : 10;
  // Pixel text hangs below its key, and the last row of it has to stay on the sheet.
  const int shift = sheet.two_to_a_page && first_row > 0 ? -1 : 1;
  // With three entries to a row, position 4 falls in the second row at place 1, and its key starts
  // at 12.8 + 208, rounded to 221.
  const int row = first_row + position / view.legend_style, place = position % view.legend_style;
  // Rows are counted from the top of the screen, and half_top carries them into the world when the
  // lower half is drawn.
  const Point corner{RoundToInt(sheet.width * 0.02f + sheet.width * place * share),
                     RoundToInt(sheet.half_top + TopOfRow(drawing, row) + shift)};
  return {corner, {corner.x + kKeyWidth, corner.y + key_height}};
}

void DrawRowLegend(Drawing& drawing, int first_row) {
  for (int position = 0; position < drawing.series_count(); ++position) {
    const DrawnSeries& drawn = drawing.line_up[position];
    const LegendEntry entry = RowLegendEntry(drawing.view, *drawn.series, position);
    const int row = first_row + entry.at.row;
    const KeyPatch key = RowKey(drawing, first_row, position);
    DrawLegendKey(drawing, drawn, key);

    // A series layer prints its key without the text, which comes with the layer of the frame.
    if (!drawing.inks.with_frame) continue;
    // On a shared page the rows have the height of pixel text and need not match the character
    // cells.
    if (drawing.sheet.two_to_a_page) {
      DrawText(drawing, TextBeside(key), entry.text);
    } else {
      drawing.canvas.WriteText({row, entry.at.column}, entry.text, kWhite);
    }
  }
}

// The measures of a corner legend across the screen.
struct CornerColumns {
  int box_left, box_right;
  int key_x;
  int text_column, text_width;
};

CornerColumns ColumnsOfCorner(const Drawing& drawing) {
  const int width = drawing.sheet.width, half_width = drawing.sheet.half_width();
  const bool wide = drawing.view.legend_style == kWideStyle;
  // Outside the four-colour mode, 17 characters from column 62 end in column 78, and so do 11 from
  // column 68.
  const int text_width = drawing.narrow() ? 6 : wide ? 17 : 11;
  if (drawing.view.legend_pos == LegendPos::kLeft) {
    const int right = RoundToInt(wide ? width * 0.27f : half_width * 0.4f);
    return {0, right, RoundToInt(half_width * 0.03f), 4, text_width};
  }
  // At a width of 640 the wide box starts at 467 with its keys at 472, the other at 512 with its
  // keys at 522.
  const int left = RoundToInt(wide ? width * 0.73f : half_width * 1.6f);
  const int key_x = RoundToInt(wide ? left * 1.01f : half_width * 1.63f);
  return {left, width - 1, key_x, wide ? 62 : 68, text_width};
}

void DrawCornerLegend(Drawing& drawing) {
  Canvas& canvas = drawing.canvas;
  const CornerColumns columns = ColumnsOfCorner(drawing);
  const bool tall = IsTall(drawing.view.screen_code) && !drawing.sheet.two_to_a_page;
  const int low_res = IsLowRes(drawing.view.screen_code) ? 1 : 0;

  // On a sheet of fewer than 25 rows the box is as high as on one that has them.
  const int height = std::max(drawing.sheet.base_height, 25 * kPixelTextHeight);
  const int count = drawing.series_count();
  const Point corner{columns.box_left, RoundToInt(height * (low_res + 1) * 0.02f)};
  // A series takes two rows of text: 0.08 of the height is two rows of 25, and 0.0667 is about two
  // of 30.
  const Point opposite{columns.box_right,
                       RoundToInt(tall ? height * 0.0534f + height * count * 0.0667f
                                       : height * 0.06f + height * count * 0.08f)};
  // The fill blots out what the graph has drawn here, so the legend has to come after the graph.
  canvas.FillRectangle(corner, opposite, canvas.SolidBrush(kBlack));
  canvas.DrawRectangle(corner, opposite, LegendColour(drawing));

  const int key_width = drawing.narrow() ? kKeyWidth / 2 : kKeyWidth, key_height = tall ? 20 : 10;
  for (int position = 0; position < count; ++position) {
    const DrawnSeries& drawn = drawing.line_up[position];
    // Row 0 stays free. The first series has rows 1 and 2, the second rows 3 and 4.
    const int row = 2 * position + 1, y = RoundToInt(TopOfRow(drawing, row) + 2 * low_res);
    const KeyPatch key{{columns.key_x, y}, {columns.key_x + key_width, y + key_height}};
    DrawLegendKey(drawing, drawn, key);

    if (!drawing.inks.with_frame) continue;
    for (const int line : {0, 1}) {
      // Cut to the width of the box, since the texts may be longer.
      const std::string_view text = Left(drawn.series->legend[line], columns.text_width);
      if (HasPixelCaptions(drawing)) {
        const Point at = TextBeside(key);
        DrawText(drawing, {at.x, at.y + line * kPixelTextHeight}, text);
      } else {
        canvas.WriteText({row + line, columns.text_column}, text, kWhite);
      }
    }
  }
}

}  // namespace

// Rounds up: five series at two to a row take 4 / 2 + 1 = 3 rows.
int LegendRowCount(const View& view, int series_count) {
  return (series_count - 1) / view.legend_style + 1;
}

// Gives 0 when the legend is elsewhere, so a caller can subtract the result without asking first.
int LegendRowsAt(const Drawing& drawing, LegendPos pos) {
  return drawing.view.legend_pos == pos ? LegendRowCount(drawing.view, drawing.series_count()) : 0;
}

// Takes the lowest foot of all keys and texts, because either may reach further down. Without
// series the result is -1, the row above the sheet.
int LowestRowOfTopLegend(const Drawing& drawing) {
  int lowest = -1;
  for (int position = 0; position < drawing.series_count(); ++position) {
    const KeyPatch key = RowKey(drawing, 0, position);
    const int row = position / drawing.view.legend_style;
    const bool marker = HasMarkerKey(drawing, drawing.line_up[position]);
    const int key_foot = marker ? CentreOf(key).y + kMarkerReach : key.opposite.y;
    // Text in character cells ends just above the next row: with rows 16 high, the first one ends
    // at 15.
    const int text_foot = drawing.sheet.two_to_a_page ? LowestRowOfText(drawing, TextBeside(key).y)
                                                      : RoundToInt(TopOfRow(drawing, row + 1)) - 1;
    lowest = std::max({lowest, key_foot, text_foot});
  }
  return lowest;
}

int TextRows(const Drawing& drawing) {
  if (drawing.sheet.two_to_a_page) return drawing.sheet.base_height / kPixelTextHeight;
  return GeometryOf(CurrentVideoMode()).text_rows;
}

float TopOfRow(const Drawing& drawing, int row) {
  // The division keeps its fraction, so errors do not add up down the sheet. At 480 pixels and 25
  // rows, row 3 begins at 57.6, and the caller rounds.
  return static_cast<float>(row * drawing.sheet.base_height) / TextRows(drawing);
}

LegendEntry RowLegendEntry(const View& view, const Series& series, int position) {
  const int row = position / view.legend_style, place = position % view.legend_style;
  const std::string text = series.legend[0] + ' ' + series.legend[1];
  // An entry has 13 columns, three for the key and ten for the text, so the text is cut to keep
  // off the next key.
  if (view.screen_code == kScreenFourColour) return {{row, 13 * place + 3}, text.substr(0, 10)};
  return {{row, (view.legend_style == kWideStyle ? 40 : 26) * place + 5}, text};
}

void DrawLegend(Drawing& drawing) {
  const LegendPos pos = drawing.view.legend_pos;
  // Of two halves, only one has the legend.
  const PrintHalf other_half = pos == LegendPos::kBottom ? PrintHalf::kUpper : PrintHalf::kLower;
  if (pos == LegendPos::kNone || drawing.pass.half == other_half) return;

  if (pos == LegendPos::kTop) {
    DrawRowLegend(drawing, 0);
  } else if (pos == LegendPos::kBottom) {
    // The legend takes the last rows: three of 30 start at row 27.
    DrawRowLegend(drawing, TextRows(drawing) - LegendRowsAt(drawing, pos));
  } else {
    DrawCornerLegend(drawing);
  }
}

}  // namespace zarpo::charts
