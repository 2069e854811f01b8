// Colour on dot-matrix printers from any screen. The graph is drawn once for each series and once
// for its frame; the drawings are kept as layers, and printed over each other band by band.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "charts/data/printer_code.h"
#include "charts/print/bitmap.h"
#include "charts/print/raster_output.h"

namespace zarpo::charts {

// Runs of two bytes: a count from 1 to 255, and a column of eight pixels with the top one in bit 7.
// They cover one band after the other from left to right, and none reaches into the next band.
struct DumpLayer {
  std::string_view runs;
  int pattern = 0;  // The printer's number of its colour.
};

// The layers of one graph, in one block of memory.
class CaptureBlock {
 public:
  // Enough for so many layers, whatever they show.
  static std::size_t SizeFor(int layers, int width, int rows);

  // Nothing when memory is short, which costs the graph but need not end the program.
  static std::optional<CaptureBlock> Take(std::size_t size);

  // Adds the pixels that are not 0, from the bands that begin above row `rows`.
  [[nodiscard]] PrintStatus CaptureLayer(const Bitmap& picture, int rows, int pattern,
                                         const std::function<bool()>& stop_requested);

  const std::vector<DumpLayer>& layers() const { return layers_; }

 private:
  CaptureBlock(char* memory, std::size_t size) : memory_(memory, std::free), size_(size) {}

  std::unique_ptr<char, void (*)(void*)> memory_;
  std::size_t size_, used_ = 0;
  std::vector<DumpLayer> layers_;
};

// Prints layers of this width with the driver for the printer. After a stop the driver's end
// sequence is not sent.
[[nodiscard]] PrintStatus PrintLayers(const PrinterModel& printer, std::vector<DumpLayer> layers,
                                      int width, const RasterOutput& out);

}  // namespace zarpo::charts
