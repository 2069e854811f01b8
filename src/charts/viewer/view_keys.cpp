/*
 * Turns a key into changes to the ViewState and the next step for the viewer's loop. DispatchKey
 * tries function keys, then arrows, then the page count, paging and the automatic run, and last
 * the letters of the graph types. The order matters, since each test relies on the earlier ones
 * having taken their keys. A key that nothing claims ends the viewing.
 */
#include "charts/viewer/view_keys.h"

#include "common/text.h"

namespace zarpo::charts {
namespace {

constexpr float kTiltStep = 0.05f, kRotationStep = 0.15f;
constexpr float kTiltAfterTheMost = 0.15f;

// Counted as PrintProgress does, from 1.
constexpr int kBeyondSecondGraph = 3;

LegendPos NextLegendPos(LegendPos position) {
  if (position >= LegendPos::kBottom) return LegendPos::kLeft;
  return static_cast<LegendPos>(static_cast<int>(position) + 1);
}

NextStep HandleFunctionKey(Key key, ViewState& state) {
  // Returns before the mode is touched, so that the same report or graph comes back after the
  // help.
  if (key == kKeyF1) return NextStep::kHelp;
  // Kept before the mode is reset, because F5 and F6 depend on what was showing. Every other key
  // here leads back to the graph.
  const bool from_report = state.mode == RequestMode::kShowReport;
  View& view = state.view;
  state.mode = RequestMode::kShowGraph;
  switch (key) {
    case kKeyF2:
    case kKeyF3:
      view.three_d = key == kKeyF3;
      break;
    case kKeyF4:
      if (state.drawn_in_colour) view.painted_background = !view.painted_background;
      break;
    case kKeyF5:
      if (!from_report) state.mode = RequestMode::kShowReport;
      break;
    case kKeyF6:
      state.mode = from_report ? RequestMode::kPrintReport : RequestMode::kPrintGraph;
      break;
    case kKeyF9:
      view.legend_pos = NextLegendPos(view.legend_pos);
      view.scale_left = view.scale_right = true;
      break;
  }
  return NextStep::kRedraw;
}

// Whether the key was an arrow.
bool TurnView(Key key, View& view) {
  switch (key) {
    case kKeyDown:
      view.tilt += kTiltStep;
      // Wraps to 0.15 rather than to kLeastTilt, while kKeyUp goes from the least straight to the
      // most.
      if (view.tilt > kMostTilt) view.tilt = kTiltAfterTheMost;
      return true;
    case kKeyUp:
      view.tilt -= kTiltStep;
      if (view.tilt <= kLeastTilt) view.tilt = kMostTilt;
      return true;
    case kKeyLeft:
      view.rotation -= kRotationStep;
      if (view.rotation < kLeastRotation) view.rotation = kMostRotation;
      return true;
    case kKeyRight:
      view.rotation += kRotationStep;
      if (view.rotation > kMostRotation) view.rotation = kLeastRotation;
      return true;
    default:
      return false;
  }
}

}  // namespace

NextStep DispatchKey(Key key, PageStyle page_style, ViewState& state) {
  if (FunctionKeyNumber(key) != 0) return HandleFunctionKey(key, state);
  if (TurnView(key, state.view)) return NextStep::kRedraw;
  // The && keeps the count unchanged for other page styles. A count of 1 becomes 2 and fetches the
  // second graph; a count of 2 becomes 3, and the key goes on to the tests below.
  if (page_style == PageStyle::kTwoToAPage &&
      ++state.progress.printed_graphs < kBeyondSecondGraph) {
    return NextStep::kNextGraph;
  }
  if (key == kKeyPgUp) return NextStep::kPreviousGraph;
  // In an automatic run even a letter moves on to the next graph, so it never changes the type.
  if (IsCursorKey(key) || state.progress.automatic) return NextStep::kNextGraph;

  // An extended key becomes NUL, as its code cut to a char could pass for a letter.
  const auto type = GraphTypeOfLetter(IsExtended(key) ? '\0' : UpperCase(static_cast<char>(key)));
  if (!type) return NextStep::kEnd;
  state.view.graph_type = *type;
  state.mode = RequestMode::kShowGraph;
  return NextStep::kRedraw;
}

}  // namespace zarpo::charts
