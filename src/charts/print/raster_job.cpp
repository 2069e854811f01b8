/*
 * Works out from a RasterJob how many rows of the picture are printed and how many dots high each
 * becomes, with one function for each kind of encoder. The functions keep no state. Their tests
 * run from the special case to the general one, so their order decides the result.
 */
#include "charts/print/raster_job.h"

#include "charts/draw/graph_mode.h"

namespace zarpo::charts {
namespace {

constexpr int kMediumHeading = 1, kLargeHeading = 2;

// A pie needs the height of a full page to come out round, unless the screen has the rows for it.
bool WantsFullPage(const RasterJob& job) {
  return job.page_style == PageStyle::kFull || (job.pie && !IsTall(job.screen_code));
}

// Few rows have to fill a page.
bool IsStretched(const RasterJob& job) {
  return WantsFullPage(job) && !job.tile_mode && IsLowRes(job.screen_code);
}

}  // namespace

const ModeGeometry& GraphScreen(int screen_code) {
  return GeometryOf(GraphModeOf(screen_code).video_mode);
}

// Colours count from 0, so a screen of 16 colours gives 15 and one of two colours gives 1.
int ColourSought(const RasterJob& job) { return GraphScreen(job.screen_code).colours - 1; }

int GraphHeight(const RasterJob& job) {
  return SharesPage(job) ? SharedPageHeight(job.printer) : GraphScreen(job.screen_code).height;
}

int PrintedRows(const RasterJob& job) { return job.heading ? kHeadingRows : GraphHeight(job); }

// Headings go by their size alone, so they are settled before the page style is looked at.
int PclDotsPerRow(const RasterJob& job) {
  if (job.heading) return job.heading->size == kMediumHeading ? 1 : 2;
  if (job.tile_mode || SharesPage(job)) return 1;
  if (IsStretched(job)) return 3;
  return WantsFullPage(job) || IsLowRes(job.screen_code) ? 2 : 1;
}

int PlaneDotsPerRow(const RasterJob& job) {
  if (job.tile_mode) return 1;
  if (!WantsFullPage(job)) return 2;
  return IsLowRes(job.screen_code) ? 3 : 1;
}

int NinePinDotsPerRow(const RasterJob& job) { return !job.heading && IsStretched(job) ? 2 : 1; }

// With the 24 dots of this head, 3 dots to a row make a band of 8 rows, and 2 dots a band of 12.
int TwentyFourPinDotsPerRow(const RasterJob& job) {
  if (job.heading) {
    return job.heading->size == kLargeHeading && job.printer.colour_ribbon ? 3 : 2;
  }
  if (SharesPage(job)) return 2;
  if (job.tile_mode) return IsLowRes(job.screen_code) ? 2 : 1;
  if (IsTall(job.screen_code)) return 2;
  return !IsLowRes(job.screen_code) && job.page_style == PageStyle::kHalf ? 2 : 3;
}

// The results 2, 3 and 6 all divide the 24 dots of this head evenly, giving bands of 12, 8 and 4
// rows.
int SixBitDotsPerRow(const RasterJob& job) {
  if (!job.heading && job.page_style == PageStyle::kFull && IsLowRes(job.screen_code)) return 6;
  const bool compact = SharesPage(job) || (job.heading && job.heading->size == kMediumHeading) ||
                       IsTall(job.screen_code) ||
                       (job.page_style == PageStyle::kHalf && !IsLowRes(job.screen_code));
  return compact ? 2 : 3;
}

}  // namespace zarpo::charts
