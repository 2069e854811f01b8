// The four client variables that steer a proposal. Each product names them in files of its own.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/shared_block.h"
#include "proposal/result.h"

namespace zarpo::proposal {

enum ControlVariable {
  kReportSelection,
  kDateSelection,
  kDefaultColumn,
  kStartingYear,
  kControlVariables,
};

using ControlFields = std::array<FieldRef, kControlVariables>;

struct Controls {
  std::string report_number;
  int date_year = 0;       // What the calendar years of the table count on from.
  int default_column = 1;  // Chooses the columns of the analysis file.
  int starting_year = 1;   // The first policy year of the table and the graph.
};

// Every report control file is named like TERM.PDF\ZOVESEL.CTL. A template's suffix is its number.
std::string ReportFileName(std::string_view product, std::string_view suffix);

// Two lines for the agent about the first of the files that does not exist; empty when all do.
std::string MissingControlNotice(std::string_view product);

Result<ControlFields> LoadControlFields(std::string_view product);

// A value out of its range gives way to 1, or to the current year.
Controls ReadControls(SharedBlock block, const ControlFields& fields, int current_year);

}  // namespace zarpo::proposal
