/*
 * Draws one pass over a graph. DrawGraph hands the character screen to its own routine; for other
 * codes it sets the video mode before anything is laid out, because the height of a text row is
 * read from the current mode. It then gathers scale, line-up, sheet, inks and canvas in one
 * Drawing, which the pie, box and flat routines and the legend share. DrawsInColour and
 * UnitCaption draw nothing and can be asked on their own.
 */
#include "charts/draw/draw_graph.h"

#include "charts/data/printer_code.h"
#include "charts/draw/box_frame.h"
#include "charts/draw/box_series.h"
#include "charts/draw/character_chart.h"
#include "charts/draw/drawing.h"
#include "charts/draw/flat_frame.h"
#include "charts/draw/flat_series.h"
#include "charts/draw/graph_mode.h"
#include "charts/draw/legend.h"
#include "charts/draw/pie.h"
#include "charts/draw/pixel_text.h"
#include "common/text.h"

namespace zarpo::charts {
namespace {

// In halves the world is twice the base height. With a base of 480 it is 960 high, and the lower
// half starts at row 481.
Sheet MakeSheet(const Settings& settings, const GraphSetup& setup, const View& view,
                const DrawPass& pass) {
  const GraphMode& mode = GraphModeOf(view.screen_code);
  const bool two_to_a_page = pass.on_paper && setup.page_style == PageStyle::kTwoToAPage;
  int base_height = mode.height;
  if (two_to_a_page) base_height = SharedPageHeight(settings.devices.printer_code);
  const bool halved = pass.half != PrintHalf::kWhole;
  return {.width = mode.width,
          .height = halved ? 2 * base_height : base_height,
          .base_height = base_height,
          .half_top = pass.half == PrintHalf::kLower ? base_height + 1 : 0,
          .two_to_a_page = two_to_a_page,
          .char_width = view.screen_code == kScreenFourColour ? 8 : kUsualCharWidth,
          .text_scale = halved && base_height > 300 ? 2 : 1};
}

Inks MakeInks(const Settings& settings, const GraphSetup& setup, const View& view,
              const DrawPass& pass) {
  const bool in_colour = DrawsInColour(settings, view, pass);
  const bool layered = pass.colour_layer > 0;
  const bool ink_jet = settings.devices.printer_code == kPrinterInkJet;
  // With one ink at a time, a painted background would blot out the graph.
  const bool all_colours = !pass.on_paper || (ink_jet && !layered);
  // With three series, layers 1 to 3 hold a series and layer 4 the frame and the texts. An ink
  // jet's layers are planes of the whole picture, so none of them counts as a series layer.
  const bool series_layer =
      layered && !ink_jet && pass.colour_layer <= static_cast<int>(setup.series.size());
  const int frame = in_colour && !(layered && view.three_d) ? settings.frame_colour : kWhite;
  return {.in_colour = in_colour,
          .outline = pass.on_paper && !series_layer ? kWhite : kBlack,
          .frame = series_layer ? kBlack : frame,
          .with_frame = !series_layer,
          .with_background = view.painted_background && in_colour && all_colours};
}

// For a base height of 480 the upper window shows rows 0 to 480 and the lower one 481 to 960, so
// the halves share no row.
Canvas MakeCanvas(const Sheet& sheet, PrintHalf half) {
  Canvas canvas;
  if (half != PrintHalf::kWhole) {
    const int bottom = half == PrintHalf::kUpper ? sheet.base_height : sheet.height;
    canvas.SetWindow({0, sheet.half_top}, {sheet.width - 1, bottom});
  }
  return canvas;
}

// The box is laid out even where no frame is drawn, so that the series find their places in a
// layer of their own.
void DrawBoxGraph(Drawing& drawing) {
  const Box box = LayOutBox(drawing);
  if (drawing.inks.with_frame) DrawBox3D(drawing, box);
  DrawBoxSeries(drawing, box);
}

// The frame comes first, so that the series cover its grid, and the row labels last, so that no
// series covers them.
void DrawFlatGraph(Drawing& drawing) {
  const FlatPlot plot = LayOutFlatPlot(drawing);
  if (drawing.inks.with_frame) DrawFlatFrame(drawing, plot);
  DrawFlatSeries(drawing, plot);
  if (drawing.inks.with_frame) DrawRowLabels(drawing, plot);
}

}  // namespace

void DrawGraph(const Settings& settings, const GraphSetup& setup, const View& view,
               const DrawPass& pass) {
  if (view.screen_code == kScreenCharacters) return DrawCharacterChart(settings, setup, view, pass);

  SetGraphMode(view.screen_code);
  const Sheet sheet = MakeSheet(settings, setup, view, pass);
  // The Drawing refers to the four arguments and does not copy them, so it must not outlive this
  // call.
  Drawing drawing{settings,
                  setup,
                  view,
                  pass,
                  ComputeScale(setup, view.screen_code),
                  LineUp(settings, setup, view, pass),
                  sheet,
                  MakeInks(settings, setup, view, pass),
                  MakeCanvas(sheet, pass.half)};
  if (view.graph_type == GraphType::kPie) {
    DrawPies(drawing);
  } else if (view.three_d) {
    DrawBoxGraph(drawing);
  } else {
    DrawFlatGraph(drawing);
  }
  DrawLegend(drawing);
}

// On the screen the mode and the user's setting decide. In a colour print the printer alone
// decides, whatever the screen mode can do.
bool DrawsInColour(const Settings& settings, const View& view, const DrawPass& pass) {
  const bool capable = GraphModeOf(view.screen_code).colour_capable;
  if (!pass.on_paper) return capable && !settings.text_colours.black_and_white;
  const int printer = settings.devices.printer_code;
  if (settings.print_mode == PrintMode::kColour) {
    return printer == kPrinterInkJet || HasColourRibbon(printer);
  }
  // Without layers a ribbon prints only what is white, and series in colour would be lost.
  return printer == kPrinterInkJet && capable;
}

std::optional<std::string> UnitCaption(const GraphSetup& setup, const View& view,
                                       const DrawPass& pass) {
  // Layer 0 means no layers and layer 1 is the first of several, so a page in halves and layers
  // gets the line once, with the first layer of its upper half.
  const bool first_pass = pass.on_paper && pass.colour_layer <= 1 && pass.half != PrintHalf::kLower;
  if (!first_pass || view.graph_type == GraphType::kPie || view.screen_code == kScreenCharacters) {
    return std::nullopt;
  }
  const int divisor = ComputeScale(setup, view.screen_code).divisor;
  // A divisor of 1 leaves the values as they are, and there is no unit to name.
  if (divisor == 1) return std::nullopt;
  return Blanks(47) + "(shown in " + (divisor == 1000 ? "thousands" : "millions") + " of dollars)";
}

}  // namespace zarpo::charts
