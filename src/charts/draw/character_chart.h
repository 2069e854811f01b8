// The bar chart of characters that stands for every graph where there are no graphics.
#pragma once

#include "charts/data/graph_setup.h"
#include "charts/data/settings.h"
#include "charts/data/view.h"
#include "charts/draw/draw_pass.h"

namespace zarpo::charts {

// Fills the text screen. The legend is always at the top.
void DrawCharacterChart(const Settings& settings, const GraphSetup& setup, const View& view,
                        const DrawPass& pass);

}  // namespace zarpo::charts
