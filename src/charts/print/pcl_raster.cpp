/*
 * Sends pictures as PCL raster rows, either with one plane for black or with four for colour. Each
 * print function writes its margin, the start of the raster and any palette, and then leaves the
 * rows to SendRows, which polls for a stop and repeats each row to stretch the picture downwards.
 * A plane dump takes the other way round: StorePlane packs whole drawings one plane at a time, and
 * SendPaintJetRaster reads them back row by row.
 */
#include "charts/print/pcl_raster.h"

#include "charts/draw/palette.h"
#include "charts/print/printer_commands.h"
#include "common/text.h"

namespace zarpo::charts {
namespace {

constexpr std::string_view kStartLaserRaster = "\033*t80R\033*r1A";
// The 4 is the number of planes and must agree with kPlanes. The raster starts at the cursor,
// which is why the margin's blanks go out first.
constexpr std::string_view kStartColourRaster = "\033*r4U\033*r1A";
constexpr std::string_view kEndRaster = "\033*rB";
constexpr int kAllBits = 0xFF;

// Eight dots a byte, set where the pixel's colour has one of the bits.
std::string PackRow(const Bitmap& picture, int y, int colour_bits, int dots_per_pixel = 1) {
  // Dots beyond the last full byte are dropped. A row of 320 pixels at two dots each gives 80
  // bytes.
  std::string bytes(picture.width() * dots_per_pixel / 8, 0);
  for (int i = 0; i < Length(bytes); ++i) {
    int byte = 0;
    for (int dot = 8 * i; dot < 8 * i + 8; ++dot) {
      byte = byte << 1 | ((picture.At(dot / dots_per_pixel, y) & colour_bits) != 0);
    }
    // A carriage return must not occur in graphics data.
    bytes[i] = static_cast<char>(byte == '\r' ? 5 : byte);
  }
  return bytes;
}

// The last plane of a row moves the printer on to the next.
std::string Transfer(std::string_view dots, bool last_plane) {
  // The dots are added outside Format because they may hold zero bytes.
  return Format("\033*b%d%c", Length(dots), last_plane ? 'W' : 'V') + std::string(dots);
}

template <typename PlaneOf>
std::string TransferPlanes(PlaneOf plane_of) {
  std::string bytes;
  for (int plane = 0; plane < kPlanes; ++plane) {
    bytes += Transfer(plane_of(plane), plane == kPlanes - 1);
  }
  return bytes;
}

// The lower half starts where the upper one did.
std::string Margin(const RasterJob& job, int blanks) {
  return Blanks(job.half == PrintHalf::kLower ? 0 : blanks);
}

// The text that follows a heading ends its raster.
template <typename EncodeRow>
PrintStatus SendRows(const RasterJob& job, int rows, int repeat, const RasterOutput& out,
                     EncodeRow encode_row) {
  for (int y = 0; y < rows; ++y) {
    // A stop ends the raster even under a heading, where the normal way out leaves it open.
    if (out.stop_requested()) {
      out.write(kEndRaster);
      return PrintStatus::kStopped;
    }
    const std::string row = encode_row(y);
    for (int copy = 0; copy < repeat; ++copy) out.write(row);
  }
  if (!job.heading) out.write(kEndRaster);
  return PrintStatus::kOk;
}

std::string InkJetColours(const RasterJob& job) {
  if (job.heading) return SetPrinterColor(job.printer, job.heading->colour, ColourSought(job));
  if (job.screen_code == kScreenFourColour)
    return InkJetPalette(kWhite) + InkJetFourColourPalette();
  return InkJetPalette(ColourSought(job));
}

int RecordOffset(const PlaneDump& dump, int y, int plane) {
  // With records of 80 bytes, plane 1 of row 2 begins at (2 * 4 + 1) * 80 = 720.
  return (y * kPlanes + plane) * dump.record_size;
}

int RowsOf(const PlaneDump& dump) { return Length(dump.records) / (kPlanes * dump.record_size); }

}  // namespace

PrintStatus PrintLaserRaster(const RasterJob& job, const Bitmap& picture, const RasterOutput& out) {
  out.write(Margin(job, IsWide(picture.width()) ? 5 : 9));
  out.write(kStartLaserRaster);
  return SendRows(job, PrintedRows(job), PclDotsPerRow(job), out,
                  [&](int y) { return Transfer(PackRow(picture, y, kAllBits), true); });
}

PrintStatus PrintInkJetRaster(const RasterJob& job, const Bitmap& picture,
                              const RasterOutput& out) {
  out.write(Margin(job, 5));
  out.write(kStartColourRaster);
  out.write(InkJetColours(job));
  const int dots_per_pixel = job.screen_code == kScreenFourColour ? 2 : 1;
  const auto encode_row = [&](int y) {
    return TransferPlanes(
        [&](int plane) { return PackRow(picture, y, 1 << plane, dots_per_pixel); });
  };
  return SendRows(job, PrintedRows(job), PclDotsPerRow(job), out, encode_row);
}

PlaneDump BlankPlaneDump(int width, int rows) {
  return {width / 8, Repeat(0, rows * kPlanes * (width / 8))};
}

void StorePlane(PlaneDump& dump, int plane, const Bitmap& picture) {
  for (int y = 0; y < RowsOf(dump); ++y) {
    // The picture must be as wide as the dump was made for; a packed row of another length would
    // shift all the records behind it.
    dump.records.replace(RecordOffset(dump, y, plane), dump.record_size,
                         PackRow(picture, y, kAllBits));
  }
}

PrintStatus SendPaintJetRaster(const RasterJob& job, const PlaneDump& dump,
                               const RasterOutput& out) {
  out.write(Margin(job, job.screen_code == kScreenHercules ? 0 : 3));
  out.write(kStartColourRaster);
  out.write(InkJetPalette(kWhite));
  const auto encode_row = [&](int y) {
    return TransferPlanes([&](int plane) {
      return Slice(dump.records, RecordOffset(dump, y, plane), dump.record_size);
    });
  };
  return SendRows(job, RowsOf(dump), PlaneDotsPerRow(job), out, encode_row);
}

}  // namespace zarpo::charts
