/*
 * Works out how a graph or a heading goes to a printer in bands: where they may start, which
 * screen colours each band is swept for, and the command strings around them. PlanBands picks a
 * planner by printer family. A planner first fills in a plan with a single sweep. Where the
 * printer has colours, all but the seven-pin planner then replace the sweeps and adjust the
 * strings already in the plan, so that step has to come second.
 */
#include "charts/print/band_plan.h"

#include "charts/print/printer_commands.h"
#include "common/text.h"

namespace zarpo::charts {
namespace {

constexpr int kShortScreen = 200, kTallScreen = 480;
// An octal escape takes at most three digits, so this is the escape character followed by the
// digit 2.
constexpr std::string_view kStandardSpacing = "\0332";

// What each colour of the four-colour screen is printed in.
struct FourColourInk {
  // The number is passed to a routine that makes the ribbon command, while the letter is itself
  // the end of such a command.
  int screen_colour, ribbon_number;
  char ribbon_letter;
};
// Sweeps follow this order, so ribbon colour 0, which all-black graphs use, is printed last.
// Screen colour 0 has no entry and gets no sweep.
constexpr FourColourInk kFourColourInks[] = {{1, 1, 'c'}, {2, 2, 'm'}, {3, 0, 'b'}};

int WidthOf(const RasterJob& job) { return GraphScreen(job.screen_code).width; }

bool HasFourColours(const RasterJob& job) { return job.screen_code == kScreenFourColour; }

// The pixels of the four-colour screen are twice as wide as the others.
int ColumnRepeat(const RasterJob& job) { return HasFourColours(job) ? 2 : 1; }

// The last band of a graph, moved up by the rows that a heading leaves out.
int LastTop(const RasterJob& job, int height, int last_of_graph) {
  // For a limit of height - 1 this gives kHeadingRows - 1, the last row of the heading.
  return job.heading ? last_of_graph - (height - kHeadingRows) : last_of_graph;
}

// Only the four-colour screen is printed in its colours. Any other graph is black, and a heading
// keeps the colour that was selected for it.
std::vector<Sweep> ColourSweeps(const RasterJob& job, std::string (*select)(int ribbon_number)) {
  if (!HasFourColours(job)) return {{ColourSought(job), job.heading ? "" : select(0)}};
  std::vector<Sweep> sweeps;
  for (const FourColourInk& ink : kFourColourInks) {
    sweeps.push_back({ink.screen_colour, select(ink.ribbon_number)});
  }
  return sweeps;
}

// Call this once plan.end is set, because the command that returns the ribbon to colour 0 goes in
// front of it. The sweep_end must not feed the paper, or the next colour would miss the rows of
// the one before.
void UseColourRibbon(BandPlan& plan, std::vector<Sweep> sweeps, std::string sweep_end) {
  plan.sweeps = std::move(sweeps);
  plan.skips_empty_sweeps = true;
  plan.sweep_end = std::move(sweep_end);
  plan.end = "\033r0" + plan.end;
}

BandPlan Plan24Pin(const RasterJob& job) {
  BandPlan plan{.head = k24PinHead,
                .dots_per_row = TwentyFourPinDotsPerRow(job),
                .column_repeat = ColumnRepeat(job),
                .sweeps = {{ColourSought(job)}},
                .header = TwentyFourPinHeader(WidthOf(job) * ColumnRepeat(job)),
                .band_end = FeedBy(kBandFeed),
                .end = std::string(kStandardSpacing)};
  const int height = GraphHeight(job);
  const int band = BandHeight(plan.head, plan.dots_per_row);
  // At these two heights the last band starts a full band above the end, so that it does not hang
  // over. At others it may start as late as the last row. For the upper half, the start moves
  // instead: 350 rows in bands of 12 leave 2, so first_top is 2 - 12 = -10, and 30 bands end
  // exactly at row 350.
  const bool whole_bands_only = height == kShortScreen || height == kTallScreen;
  plan.last_top =
      SharesPage(job) ? 192 : LastTop(job, height, height - (whole_bands_only ? band : 1));
  // The upper half has to end with a band, or a gap would run through the graph.
  if (job.half == PrintHalf::kUpper && height % band != 0) plan.first_top = height % band - band;
  if (job.printer.colour_ribbon) {
    UseColourRibbon(plan, ColourSweeps(job, RibbonColour), FeedBy(0));
  }
  return plan;
}

// A heading is one sweep in its own colour, even from the four-colour screen. ColourSweeps would
// split that into three, or select no colour.
std::vector<Sweep> NinePinColourSweeps(const RasterJob& job) {
  if (job.heading) return {{ColourSought(job), RibbonColour(RibbonNumber(job.heading->colour))}};
  return ColourSweeps(job, RibbonColour);
}

std::vector<Sweep> LetteredSweeps() {
  std::vector<Sweep> sweeps;
  for (const FourColourInk& ink : kFourColourInks) {
    sweeps.push_back({ink.screen_colour, {'\033', ink.ribbon_letter}});
  }
  return sweeps;
}

BandPlan Plan9Pin(const RasterJob& job) {
  // Octal 215 is 141, a carriage return (13) with the top bit (128) set.
  constexpr const char* kReturnWithoutFeed = "\215";
  const int height = GraphHeight(job);
  BandPlan plan{.head = k9PinHead,
                .dots_per_row = NinePinDotsPerRow(job),
                .column_repeat = ColumnRepeat(job),
                .last_top = LastTop(job, height, height == kShortScreen ? 192 : height - 1),
                .sweeps = {{ColourSought(job)}},
                .header = NinePinHeader(WidthOf(job) * ColumnRepeat(job)),
                .band_end = FeedBy(job.printer.band_feed),
                .end = std::string(kStandardSpacing)};
  // The order matters: numbered ribbon colours win over lettered ones, and the lettered ones serve
  // the four-colour screen only. A printer with lettered colours can therefore still reach the
  // last branch with another graph.
  if (job.printer.colour_ribbon) {
    UseColourRibbon(plan, NinePinColourSweeps(job), kReturnWithoutFeed);
  } else if (job.printer.lettered_colours && HasFourColours(job)) {
    UseColourRibbon(plan, LetteredSweeps(), kReturnWithoutFeed);
  } else if (job.printer.unidirectional) {
    const int margin = IsWide(WidthOf(job)) ? 120 : 160;
    plan.start = "\033u";
    // The margin is sent as blank columns of graphics, so the command's column count has to
    // include it: 160 before 640 printed columns makes 800. Change the count and the blanks
    // together.
    plan.header = NinePinCommand(margin + WidthOf(job) * plan.column_repeat) + Repeat(0, margin);
  }
  return plan;
}

// The command counts columns, but the blanks after it are counted in bytes, hence the factor of
// kSixBitHead.bytes. A margin of 50 is doubled like the graph itself and takes 100 columns.
BandPlan PlanSixBit(const RasterJob& job) {
  constexpr int kRepeat = 2;
  const int margin = IsWide(WidthOf(job)) ? 0 : 50;
  BandPlan plan{.head = kSixBitHead,
                .dots_per_row = SixBitDotsPerRow(job),
                .column_repeat = kRepeat,
                .last_top = PrintedRows(job),
                .sweeps = {{ColourSought(job)}},
                .start = "\033L07",
                .header = SixBitCommand(kRepeat * (margin + WidthOf(job))) +
                          Repeat(0, kRepeat * margin * kSixBitHead.bytes),
                .band_end = "\r\n",
                .end = "\033L08\r\n"};
  if (job.printer.colour_ribbon) {
    plan.sweeps = ColourSweeps(job, SixBitRibbonColour);
    plan.skips_empty_sweeps = true;
    // Each band now ends with its own \033L00, so the setting made in start has to be repeated
    // before every band.
    plan.band_start = "\033L07";
    // The sweep of a heading may carry no colour command, so its colour is selected here. Colour 0
    // needs no command.
    if (job.heading && job.heading->colour != 0) {
      plan.band_start += SetPrinterColor(job.printer, job.heading->colour, ColourSought(job));
    }
    plan.sweep_end = "\033C00";
    plan.band_end = "\033L00\r\n";
    // The colour is reset before the closing command that the plan already holds.
    plan.end = ResetPrinterColor(job.printer) + plan.end;
  }
  return plan;
}

// One sweep takes dots of any colour, so nothing selects a ribbon. The header is only a blank
// margin, with no column count. The strings for start and end go in pairs: take both from the same
// side of the escaped choice.
BandPlan Plan7Pin(const RasterJob& job) {
  const int height = GraphHeight(job);
  const bool escaped = job.printer.escaped;
  return {.head = k7PinHead,
          .last_top = LastTop(job, height, height == kShortScreen ? 193 : height - 1),
          .sweeps = {{kAnyColour}},
          .start = escaped ? "\033A\003" : "\035\003",
          .header = Repeat(0, IsWide(WidthOf(job)) ? 120 : 100),
          .band_end = "\003\016",
          .end = escaped ? "\003\002" : "\003\002\036"};
}

}  // namespace

// A family without a case of its own gets the nine-pin plan, so a new one needs a case here if its
// commands differ.
BandPlan PlanBands(const RasterJob& job) {
  switch (job.printer.family) {
    case PrinterFamily::kTwentyFourPin:
      return Plan24Pin(job);
    case PrinterFamily::kSixBit:
      return PlanSixBit(job);
    case PrinterFamily::kSevenPin:
      return Plan7Pin(job);
    default:
      return Plan9Pin(job);
  }
}

}  // namespace zarpo::charts
