// What sets the dot-matrix families apart, as data for the one loop that walks the bands.
#pragma once

#include <string>
#include <vector>

#include "charts/print/print_head.h"
#include "charts/print/raster_job.h"

namespace zarpo::charts {

// One sweep of the head over a band.
struct Sweep {
  int screen_colour = kAnyColour;
  std::string select_colour;
};

// A picture is sent as
//   start { band_start { select_colour header columns sweep_end } band_end } end
struct BandPlan {
  PrintHead head;
  int dots_per_row = 1;
  int column_repeat = 1;

  // The rows at which the first and the last band may begin.
  int first_top = 0, last_top = 0;

  std::vector<Sweep> sweeps;
  bool skips_empty_sweeps = false;

  std::string start, band_start, header, sweep_end, band_end, end;
};

BandPlan PlanBands(const RasterJob& job);

}  // namespace zarpo::charts
