// What kind of picture goes to which printer, and how much of the paper it takes.
#pragma once

#include <optional>

#include "charts/data/graph_setup.h"
#include "charts/data/screen_code.h"
#include "charts/data/settings.h"
#include "charts/draw/draw_pass.h"

namespace zarpo::charts {

// A large heading is a strip of so many rows at the top of a picture of the screen's size.
constexpr int kHeadingRows = 28;

struct RasterJob {
  PrinterModel printer;
  int screen_code = kScreenVga;
  PageStyle page_style = PageStyle::kHalf;
  bool pie = false;
  bool tile_mode = false;
  PrintHalf half = PrintHalf::kWhole;
  std::optional<HeadingStyle> heading;  // Its colour is 0 to 7. A graph has none.
};

// The size of the picture that a screen code with graphics gives.
const ModeGeometry& GraphScreen(int screen_code);

// Headings and colour layers need more pixels across than the four-colour screen has.
constexpr int FullWidthScreen(int screen_code) {
  return screen_code == kScreenFourColour ? kScreenCga : screen_code;
}

// A graph that takes half of its page, and leaves the rest to another.
inline bool SharesPage(const RasterJob& job) {
  return !job.heading && job.page_style == PageStyle::kTwoToAPage;
}

// The colour of text and lines on the job's screen: all that a one-colour ribbon prints.
int ColourSought(const RasterJob& job);

// The height that a graph is drawn to.
int GraphHeight(const RasterJob& job);

// How many rows of the picture, from the top, belong on paper.
int PrintedRows(const RasterJob& job);

// How many of the printer's dots lie above each other for one pixel.
int PclDotsPerRow(const RasterJob& job);
int PlaneDotsPerRow(const RasterJob& job);
int NinePinDotsPerRow(const RasterJob& job);
int TwentyFourPinDotsPerRow(const RasterJob& job);
int SixBitDotsPerRow(const RasterJob& job);

}  // namespace zarpo::charts
