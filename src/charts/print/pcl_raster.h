// Pictures on the laser and the ink-jet printer, a row at a time.
#pragma once

#include <string>

#include "charts/print/bitmap.h"
#include "charts/print/raster_job.h"
#include "charts/print/raster_output.h"

namespace zarpo::charts {

// Every pixel that is not 0 is black.
[[nodiscard]] PrintStatus PrintLaserRaster(const RasterJob& job, const Bitmap& picture,
                                           const RasterOutput& out);

// Every pixel is printed in the palette's colour of its number.
[[nodiscard]] PrintStatus PrintInkJetRaster(const RasterJob& job, const Bitmap& picture,
                                            const RasterOutput& out);

// Colour from any screen: the graph is drawn once for each bit of the colour numbers.
constexpr int kPlanes = 4;

// The bytes of HPDUMP.DAT: for each row, one record for each plane.
struct PlaneDump {
  int record_size = 0;
  std::string records;
};

PlaneDump BlankPlaneDump(int width, int rows);

// Fills the records of plane 0 to 3 with the pixels that are not 0.
void StorePlane(PlaneDump& dump, int plane, const Bitmap& picture);

[[nodiscard]] PrintStatus SendPaintJetRaster(const RasterJob& job, const PlaneDump& dump,
                                             const RasterOutput& out);

}  // namespace zarpo::charts
