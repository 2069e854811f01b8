// Draws a graph on the screen, whether it is to be looked at or copied to a printer.
#pragma once

#include <optional>
#include <string>

#include "charts/data/graph_setup.h"
#include "charts/data/settings.h"
#include "charts/data/view.h"
#include "charts/draw/draw_pass.h"

namespace zarpo::charts {

// Switches to the mode of the view's screen code, which clears the screen, and draws. It changes
// nothing but the screen: a pie is flat and the character chart has its legend at the top, whatever
// the view says.
void DrawGraph(const Settings& settings, const GraphSetup& setup, const View& view,
               const DrawPass& pass = {});

// Whether the series get colours and not tiles.
bool DrawsInColour(const Settings& settings, const View& view, const DrawPass& pass = {});

// The line that names the unit of the scale, with its indent and without a line end. When a pass
// has one, it goes to the printer after an empty line and before the pass's pixels.
std::optional<std::string> UnitCaption(const GraphSetup& setup, const View& view,
                                       const DrawPass& pass);

}  // namespace zarpo::charts
