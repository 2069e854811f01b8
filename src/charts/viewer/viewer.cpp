#include "charts/viewer/viewer.h"

#include <algorithm>

#include "charts/data/startup_files.h"
#include "charts/draw/draw_graph.h"
#include "charts/print/print_graph.h"
#include "charts/print/print_report.h"
#include "charts/report/report_viewer.h"
#include "charts/viewer/messages.h"
#include "charts/viewer/prompt.h"
#include "charts/viewer/return_command.h"
#include "charts/viewer/view_keys.h"

namespace zarpo::charts {
namespace {

constexpr int kExitFailure = 1;
constexpr Position kWaitPosition{0, 71};

// Says what was wrong with the files, and returns whether the program can go on.
bool ReportOn(const DataFiles& files) {
  if (files.problem()) {
    ShowProblem(*files.problem());
    return false;
  }
  for (const std::string& warning : files.warnings()) ShowWarning(warning);
  return true;
}

// Puts another graph in the place of the present one, if there is one.
bool OpenGraph(const Startup& startup, const GraphOrder& order, DataFiles files, GraphSetup& setup,
               View& view) {
  const int widest_slice_offset = setup.slice_offset_max;
  setup = SetupGraph(startup.settings, startup.data, order, view.screen_code, files);
  setup.slice_offset_max = std::max(setup.slice_offset_max, widest_slice_offset);
  const bool painted_background = view.painted_background;
  view = setup.opening_view;
  view.painted_background = painted_background;
  return ReportOn(files);
}

void PreparePass(const Settings& settings, const GraphSetup& setup, ViewState& state) {
  View& view = state.view;
  if (view.screen_code == kScreenFourColour) {
    if (state.mode == RequestMode::kPrintGraph && !PrinterOf(settings).four_colour_screen) {
      view.screen_code = kScreenCga;
    } else {
      view.legend_style = 3;
    }
  }
  state.progress.ends_page =
      setup.page_style != PageStyle::kTwoToAPage || state.progress.printed_graphs > 1;
  KeyboardFlush();
}

Key ShowGraph(const Settings& settings, const GraphSetup& setup, ViewState& state) {
  View& view = state.view;
  DrawGraph(settings, setup, view);
  state.drawn_in_colour = DrawsInColour(settings, view);
  // What the drawing had to overrule stays so.
  if (view.graph_type == GraphType::kPie) view.three_d = false;
  if (view.screen_code == kScreenCharacters) view.legend_pos = LegendPos::kTop;
  CursorMove({kScreenRows - 1, 0});
  return PromptForKey(settings.prompt_pos, setup.titles[0], view);
}

// Shows or prints once, and returns the key to act on.
Key RunPass(const Startup& startup, const GraphSetup& setup, ViewState& state) {
  PreparePass(startup.settings, setup, state);
  const ReportSource source{startup.settings, startup.data, setup, DosDate()};
  switch (state.mode) {
    case RequestMode::kShowGraph:
      return ShowGraph(startup.settings, setup, state);
    case RequestMode::kShowReport:
      ++state.progress.printed_graphs;
      return ShowReport(source);
    case RequestMode::kPrintGraph:
      state.print_notice = !PrintGraphPage(source, state.view, state.progress);
      break;
    case RequestMode::kPrintReport:
      state.print_notice = !PrintReport(source, state.view, state.progress);
      break;
  }
  // Half a page is waiting for the next graph.
  return state.progress.ends_page ? 0 : kKeyPgDn;
}

void ShowHelp(const ViewState& state) {
  if (state.mode == RequestMode::kShowGraph) {
    SetVideoMode(VideoMode::kText);
    ClearScreen(MakeAttribute(0, state.drawn_in_colour ? 1 : 0));
  }
  GraphHelp();
}

// Stays with one graph until a key asks for another one or for the end.
NextStep ViewGraph(const Startup& startup, const GraphSetup& setup, ViewState& state) {
  for (;;) {
    const NextStep step = DispatchKey(RunPass(startup, setup, state), setup.page_style, state);
    if (step == NextStep::kHelp) {
      ShowHelp(state);
    } else if (step != NextStep::kRedraw) {
      return step;
    }
  }
}

// Returns whether the files were in order.
bool ViewGraphs(const Startup& startup) {
  WriteText(kWaitPosition, " WAIT ", startup.settings.text_colours.wait);
  CursorMove({kWaitPosition.row + 1, 0});
  ViewState state{.mode = startup.request.mode,
                  .view = {.screen_code = startup.screen_code},
                  .progress = {.automatic = startup.data.automatic}};
  GraphSetup setup;
  if (!OpenGraph(startup, startup.first_order, {}, setup, state.view)) return false;

  for (int number = startup.request.graph_number; !setup.series.empty();) {
    const NextStep step = ViewGraph(startup, setup, state);
    number += step == NextStep::kPreviousGraph ? -1 : 1;
    if (step == NextStep::kEnd || number < 1 || number > startup.reports.count) break;
    DataFiles files;
    const GraphOrder order = ReadReportDefinition(startup.reports, number, setup.definition, files);
    if (!OpenGraph(startup, order, files, setup, state.view)) return false;
  }
  // The next program draws over what it finds: whatever was drawn, on the screen or for the paper,
  // goes. A notice of the printing's trouble stays there to be read.
  if (!state.print_notice) SetVideoMode(VideoMode::kText);
  return true;
}

}  // namespace

int RunViewer(const Arguments&) {
  OnOutOfMemory([] {
    WriteErrorOutput("Out of memory\n");
    return kExitFailure;
  });
  DataFiles files;
  const Startup startup = ReadStartupFiles(files);
  const bool in_order = ReportOn(files) && ViewGraphs(startup);

  if (CurrentVideoMode() != VideoMode::kText) SetVideoMode(VideoMode::kText);
  const std::string& command = startup.request.return_command;
  if (!RunReturnCommand(command, startup.settings.devices.compare_mode)) {
    ShowProblem(command + " cannot be started.");
    return kExitFailure;
  }
  return in_order ? 0 : kExitFailure;
}

}  // namespace zarpo::charts
