/*
 * Sends a picture to a dot-matrix printer from top to bottom, following the strings and numbers of
 * a band plan. Each band is read once for every sweep, with only that sweep's screen colour turned
 * into dots. The printer's differences lie in the plan, so the loop here has no cases for them.
 */
#include "charts/print/dot_matrix.h"

#include "charts/print/band_plan.h"

namespace zarpo::charts {
namespace {

bool HasInk(const Bitmap& picture, int top, int rows, int colour) {
  for (int y = top; y < top + rows; ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (ReadColumn(picture, x, y, 1, colour) != 0) return true;
    }
  }
  return false;
}

std::string EncodeBand(const BandPlan& plan, const Bitmap& picture, int top) {
  const int rows = BandHeight(plan.head, plan.dots_per_row);
  std::string bytes = plan.band_start;
  for (const Sweep& sweep : plan.sweeps) {
    // A skipped sweep drops its colour, header and sweep_end together, while the band's own start
    // and end still go out.
    if (plan.skips_empty_sweeps && !HasInk(picture, top, rows, sweep.screen_colour)) continue;
    bytes += sweep.select_colour + plan.header;
    for (int x = 0; x < picture.width(); ++x) {
      const std::string column = EncodeColumn(
          plan.head, plan.dots_per_row, ReadColumn(picture, x, top, rows, sweep.screen_colour));
      for (int copy = 0; copy < plan.column_repeat; ++copy) bytes += column;
    }
    bytes += plan.sweep_end;
  }
  return bytes + plan.band_end;
}

}  // namespace

PrintStatus PrintBands(const RasterJob& job, const Bitmap& picture, const RasterOutput& out) {
  const BandPlan plan = PlanBands(job);
  const int rows = PrintedRows(job);
  // Some plans stop a few rows short, to save paper. That must not cost a legend or a descender.
  const auto is_needed = [&](int top) {
    // Looks at all the rows that are left, so a blank band with ink below it is still printed.
    // Past the bottom, rows - top is zero or less, HasInk finds nothing, and the loop ends.
    return top <= plan.last_top || HasInk(picture, top, rows - top, kAnyColour);
  };
  out.write(plan.start);
  for (int top = plan.first_top; is_needed(top); top += BandHeight(plan.head, plan.dots_per_row)) {
    if (out.stop_requested()) return PrintStatus::kStopped;
    out.write(EncodeBand(plan, picture, top));
  }
  out.write(plan.end);
  return PrintStatus::kOk;
}

}  // namespace zarpo::charts
