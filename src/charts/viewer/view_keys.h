// What the keys do to a graph or a report.
#pragma once

#include "charts/data/graph_setup.h"
#include "charts/data/print_progress.h"
#include "charts/data/view.h"
#include "common/graph_hand_off.h"
#include "platform/keyboard.h"

namespace zarpo::charts {

// What lasts from one pass of the main loop to the next.
struct ViewState {
  RequestMode mode = RequestMode::kShowGraph;
  View view;
  bool drawn_in_colour = false;  // The last graph on the screen.
  bool print_notice = false;     // What went wrong with the last page printed is on the screen.
  PrintProgress progress;
};

enum class NextStep { kRedraw, kHelp, kPreviousGraph, kNextGraph, kEnd };

NextStep DispatchKey(Key key, PageStyle page_style, ViewState& state);

}  // namespace zarpo::charts
