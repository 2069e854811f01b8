/*
 * Sends the text, headings and pictures of one job through the channel of its PrintJob and brings
 * the job to an end. PrintPageHead and PrintPageEnd fetch report lines and pass them to
 * PrintLines, which prints a line as text or, when it carries a heading style, through
 * PrintFontHeading. The `stopped` flag ties the steps together: PrintGraphRaster sets it from the
 * encoder's status, and later prints then do nothing. FinishJob has to come last, because it
 * closes the channel.
 */
#include "charts/print/print_job.h"

#include "charts/draw/palette.h"
#include "charts/print/dot_matrix.h"
#include "charts/print/heading.h"
#include "charts/print/pcl_raster.h"
#include "charts/print/printer_commands.h"
#include "common/printer_ready.h"
#include "common/text.h"
#include "platform/files.h"
#include "platform/keyboard.h"

namespace zarpo::charts {
namespace {

constexpr int kLastHeadingColour = 7;

// Nothing when the heading has to be, or is meant to be, plain text.
std::optional<Bitmap> LargeHeading(const RasterJob& raster, std::string_view text) {
  // The job must carry a heading here; PrintFontHeading fills it in.
  const HeadingStyle& style = *raster.heading;
  if (style.size <= 0 || raster.screen_code == kScreenCharacters ||
      raster.printer.family == PrinterFamily::kText) {
    return std::nullopt;
  }
  const FileContents font = ReadFile(FontFileName(style.font));
  const ModeGeometry& screen = GraphScreen(raster.screen_code);
  Bitmap picture(screen.width, screen.height);
  // Drawn in the screen's highest colour number. When drawing fails, the caller falls back to
  // plain text.
  if (!DrawLargeHeading(picture, text, font.bytes, style.alignment, ColourSought(raster))) {
    return std::nullopt;
  }
  return picture;
}

void PrintFontHeading(PrintJob& job, std::string_view text, HeadingStyle style) {
  // The colour indexes tables of eight entries that have no range check of their own, so a number
  // outside 0 to 7 becomes 0 first.
  if (style.colour < 0 || style.colour > kLastHeadingColour) style.colour = 0;
  const int screen_code = FullWidthScreen(job.view.screen_code);
  const RasterJob raster{.printer = job.printer,
                         .screen_code = screen_code,
                         .page_style = job.source.setup.page_style,
                         .heading = style};

  if (style.colour != 0)
    job.channel.WriteRaw(SetPrinterColor(raster.printer, style.colour, kWhite));
  if (const std::optional<Bitmap> picture = LargeHeading(raster, text)) {
    PrintGraphRaster(job, raster, *picture);
  } else {
    if (job.source.settings.title_styles[0].size > 0) PrintLine(job, "");
    const int indent =
        PlainHeadingIndent(Length(text), style.alignment, raster.printer, screen_code);
    PrintLine(job, Blanks(indent) + std::string(text));
  }
  // Sent even when the picture was stopped halfway, so that the heading's colour does not carry
  // over.
  job.channel.WriteRaw(ResetPrinterColor(raster.printer));
}

void PrintLines(PrintJob& job, const std::vector<ReportLine>& lines) {
  for (const ReportLine& line : lines) {
    // Looked at before each line, since a heading printed as a picture can stop the job midway.
    if (job.stopped) return;
    if (line.heading) {
      PrintFontHeading(job, line.text, *line.heading);
    } else {
      PrintLine(job, line.text);
    }
  }
}

void ShowNotice(std::initializer_list<std::string_view> lines) {
  SetVideoMode(VideoMode::kText);
  int row = 9;
  for (const std::string_view line : lines) {
    WriteText({row++, 0}, CentreOnReport("", line), kPlainAttribute);
  }
}

}  // namespace

bool CheckPrinterReady(const Settings& settings) {
  return WaitPrinterReady(PrinterPort(settings.print_device));
}

RasterOutput OutputOf(PrintJob& job) {
  // Both functions keep a reference to the job, so it must outlive the result. A failed flush
  // already counts as a stop, and the keyboard is then not polled.
  return {.write = [&job](std::string_view bytes) { job.channel.WriteRaw(bytes); },
          .stop_requested = [&job] { return !job.channel.Flush() || KeyboardPoll() == kKeyEsc; }};
}

void ResetPrinter(PrintJob& job) {
  job.channel.WriteRaw(InitPrinter(job.printer, job.source.settings.devices.alternative_init));
}

void PrintLine(PrintJob& job, std::string_view text) {
  if (job.stopped) return;
  job.channel.Write(text);
  job.channel.Write(kLineEnd);
}

void PrintFormFeed(PrintJob& job) {
  if (!job.stopped) job.channel.Write("\f");
}

void PrintGraphRaster(PrintJob& job, const RasterJob& raster, const Bitmap& picture) {
  if (job.stopped) return;
  using enum PrinterFamily;
  const auto print = raster.printer.family == kLaser    ? PrintLaserRaster
                     : raster.printer.family == kInkJet ? PrintInkJetRaster
                                                        : PrintBands;
  // Any status but kOk stops the job. The early return above means that a stopped job is never set
  // going again.
  job.stopped = print(raster, picture, OutputOf(job)) != PrintStatus::kOk;
}

void PrintPageHead(PrintJob& job) {
  if (const std::optional<std::string>& cover = job.source.setup.cover_note) {
    PrintLines(job, NoteLines(job.source, *cover, Medium::kPaper));
    PrintFormFeed(job);
  }
  ++job.progress.printed_graphs;
  PrintLines(job, ReportHeader(job.source, Medium::kPaper));
}

void PrintPageEnd(PrintJob& job) {
  PrintLines(job, ReportEnd(job.source));
  if (job.progress.ends_page) PrintFormFeed(job);
}

bool FinishJob(PrintJob& job) {
  if (job.stopped) {
    // Written straight to the channel, because PrintFormFeed does nothing once the job is stopped.
    job.channel.Write("\f");
    ResetPrinter(job);
  }
  // A failed close is reported ahead of a stop, and only that notice waits for a key.
  if (!job.channel.Close()) {
    ShowNotice({"PRINTING FAILED: CANNOT WRITE TO " + job.source.settings.print_device,
                "PRESS ANY KEY TO CONTINUE"});
    KeyboardRead();
  } else if (job.stopped) {
    ShowNotice({"PRINTING TERMINATED BY USER"});
  } else {
    return true;
  }
  // Reached after a failure or a stop. The progress belongs to the caller, so both settings
  // outlast this job.
  job.progress.automatic = false;
  job.progress.ends_page = true;
  return false;
}

}  // namespace zarpo::charts
