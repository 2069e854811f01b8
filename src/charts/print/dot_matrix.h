// Pictures on dot-matrix printers, a band of rows at a time.
#pragma once

#include "charts/print/bitmap.h"
#include "charts/print/raster_job.h"
#include "charts/print/raster_output.h"

namespace zarpo::charts {

// After a stop the family's end sequence is not sent.
[[nodiscard]] PrintStatus PrintBands(const RasterJob& job, const Bitmap& picture,
                                     const RasterOutput& out);

}  // namespace zarpo::charts
