// The host's command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/program.h"
#include "platform/video_mode.h"

namespace zarpo::host {

enum class Display { kWindow, kTerminal };

// What was not given is empty.
struct Options {
  bool help = false;
  std::string drives = "drives";
  std::optional<Display> display;
  std::optional<Adapter> adapter;
  std::string printer;
  std::optional<Date> date;
  std::string script;
  Arguments command;  // The program and its arguments.
};

extern const std::string_view kHelpText;

// Complains of the first word that is wrong.
[[nodiscard]] std::optional<Options> ParseOptions(const Arguments& words);

}  // namespace zarpo::host
