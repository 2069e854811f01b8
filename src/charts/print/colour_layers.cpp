/*
 * Keeps drawings as run-length coded bands of eight rows and prints them over each other in
 * colour. CaptureLayer packs each drawing into one shared block and notes where its runs lie and
 * which colour they take. PrintLayers then picks a driver and, for each band, takes one band of
 * runs from every layer in turn, moving the paper only after the last. All layers must therefore
 * have the same width and the same number of rows.
 */
#include "charts/print/colour_layers.h"

#include <string>

#include "charts/print/print_head.h"
#include "charts/print/printer_commands.h"
#include "common/text.h"

namespace zarpo::charts {
namespace {

constexpr int kLayerBand = 8;
constexpr int kRunSize = 2, kLongestRun = 255;

std::string EncodeRuns(const Bitmap& picture, int top) {
  std::string runs;
  int count = 0;
  for (int x = 0; x < picture.width(); ++x) {
    const auto column = static_cast<char>(ReadColumn(picture, x, top, kLayerBand, kAnyColour));
    // The test of count comes first because runs.back() needs a string that is not empty. A full
    // run starts a new one even if the column is the same, so 640 blank columns become runs of
    // 255, 255 and 130, six bytes in all.
    if (count == 0 || count == kLongestRun || column != runs.back()) {
      runs += {0, column};
      count = 0;
    }
    // The count byte is rewritten for each column, so the last run is complete whenever the loop
    // ends.
    runs[runs.size() - kRunSize] = static_cast<char>(++count);
  }
  return runs;
}

// A band is sent as
//   select_colour header columns { overprint select_colour header columns } advance
struct LayerDriver {
  PrintHead head;
  int column_repeat = 1;
  int column_for_13 = 12;
  std::string (*select_colour)(int pattern) = RibbonColour;
  std::string start, header, overprint, advance, end;
};

LayerDriver PrintLayers24(const PrinterModel& printer, int width) {
  // The header announces 2 * width columns because column_repeat sends each one twice; the two
  // must change together.
  return {.head = kSixBitHead,
          .column_repeat = 2,
          .column_for_13 = 13,
          .select_colour = SixBitRibbonColour,
          .start = InitPrinter(printer, false) + "\033L07",
          .header = Blanks(IsWide(width) ? 0 : 4) + SixBitCommand(2 * width),
          .overprint = "\r",
          .advance = "\r\n"};
}

LayerDriver PrintLayersEpson24(int width) {
  // The overprint string is a list of characters because a literal would end at its zero byte. It
  // sets the line feed to nothing and returns the head, so the next colour lands on the same band.
  return {.head = k24PinHead,
          .header = TwentyFourPinHeader(width),
          .overprint = {'\033', '3', 0, '\r'},
          .advance = FeedBy(kBandFeed),
          .end = "\033r0\0332"};
}

LayerDriver PrintLayers9Pin(int width) {
  // An octal escape has at most three digits, so the end is Escape and the digit 2, which undoes
  // the line spacing set by the feeds.
  return {.head = k9PinHead,
          .header = NinePinHeader(width),
          .overprint = FeedBy(0),
          .advance = FeedBy(kBandFeed),
          .end = "\0332"};
}

// The 24-pin printers with a colour ribbon have drivers of their own. The 9-pin one serves all
// others.
LayerDriver DriverFor(const PrinterModel& printer, int width) {
  if (!printer.colour_ribbon) return PrintLayers9Pin(width);
  switch (printer.family) {
    case PrinterFamily::kSixBit:
      return PrintLayers24(printer, width);
    case PrinterFamily::kTwentyFourPin:
      return PrintLayersEpson24(width);
    default:
      return PrintLayers9Pin(width);
  }
}

// Takes the runs of one band off the front of the layer.
std::string EncodeSweep(const LayerDriver& driver, DumpLayer& layer, int width) {
  // Each of the eight rows is stretched to fill the head: with 24 dots, 24 / 8 gives three dots a
  // row.
  const int dots_per_row = BandHeight(driver.head, 1) / kLayerBand;
  std::string bytes = driver.select_colour(layer.pattern) + driver.header;
  // Runs stop at the end of a band, so x meets width exactly, provided width is that of the
  // captured pictures.
  for (int x = 0; x < width; layer.runs.remove_prefix(kRunSize)) {
    const int count = static_cast<unsigned char>(layer.runs[0]);
    const int value = static_cast<unsigned char>(layer.runs[1]);
    const std::string column =
        EncodeColumn(driver.head, dots_per_row, value == 13 ? driver.column_for_13 : value);
    for (int copy = 0; copy < count * driver.column_repeat; ++copy) bytes += column;
    x += count;
  }
  return bytes;
}

}  // namespace

std::size_t CaptureBlock::SizeFor(int layers, int width, int rows) {
  // The worst case is a run of two bytes for every column. Three layers of 640 by 200 take 3 * 25
  // * 640 * 2 = 96000 bytes.
  return layers * ((rows + kLayerBand - 1) / kLayerBand) * width * kRunSize;
}

std::optional<CaptureBlock> CaptureBlock::Take(std::size_t size) {
  char* const memory = static_cast<char*>(std::malloc(size));
  if (memory == nullptr) return std::nullopt;
  return CaptureBlock(memory, size);
}

PrintStatus CaptureBlock::CaptureLayer(const Bitmap& picture, int rows, int pattern,
                                       const std::function<bool()>& stop_requested) {
  const std::size_t start = used_;
  for (int top = 0; top < rows; top += kLayerBand) {
    const std::string runs = EncodeRuns(picture, top);
    if (stop_requested()) return PrintStatus::kStopped;
    if (runs.size() > size_ - used_) return PrintStatus::kCaptureFull;
    used_ += runs.copy(memory_.get() + used_, runs.size());
  }
  // The layer is listed only when all its bands are in, so a stop or a full block leaves no
  // partial layer behind.
  layers_.push_back({{memory_.get() + start, used_ - start}, pattern});
  return PrintStatus::kOk;
}

PrintStatus PrintLayers(const PrinterModel& printer, std::vector<DumpLayer> layers, int width,
                        const RasterOutput& out) {
  const LayerDriver driver = DriverFor(printer, width);
  out.write(driver.start);
  // The last layer runs out together with the others. There must be at least one layer, since
  // back() needs it. The sweeps shorten only this function's own copy of the views.
  while (!layers.back().runs.empty()) {
    for (DumpLayer& layer : layers) {
      out.write(EncodeSweep(driver, layer, width));
      out.write(&layer == &layers.back() ? driver.advance : driver.overprint);
    }
    if (out.stop_requested()) return PrintStatus::kStopped;
  }
  out.write(driver.end);
  return PrintStatus::kOk;
}

}  // namespace zarpo::charts
