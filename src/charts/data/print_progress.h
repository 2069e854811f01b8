// What the main loop and the printing have to tell each other from one page to the next.
#pragma once

namespace zarpo::charts {

struct PrintProgress {
  // Each report header adds one. The printer is reset before a graph only while it is 1.
  int printed_graphs = 1;
  // False for the first of two graphs that share a page: no form feed follows it, and the
  // next definition does. Stopping a print sets it.
  bool ends_page = true;
  // Every definition follows in turn. Stopping a print clears it.
  bool automatic = false;
};

}  // namespace zarpo::charts
