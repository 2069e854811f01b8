/*
 * Takes the host from its command line to its exit status. The standard streams are filled first,
 * then the options are parsed and the machine is powered on, and only then is a way to show the
 * run chosen, with a script going before any display. Each way does its own preparation and ends
 * in Drive, which owns the Run.
 */
#include "host/displays/host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "host/displays/terminal.h"
#include "host/displays/window.h"
#include "host/options.h"
#include "host/power_on.h"
#include "host/report.h"
#include "host/script.h"
#include "host/signals.h"
#include "platform/machine.h"

namespace zarpo::host {
namespace {

// Otherwise the machine's memory could get the number of a standard stream, and be written over.
void FillClosedStreams() {
  for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
    // The system gives out the lowest free number, so going upwards makes each new descriptor land
    // on the very stream that was closed.
    if (fcntl(stream, F_GETFD) < 0) open("/dev/null", O_RDWR);
  }
}

int Drive(const Arguments& command, const std::function<void(Run&)>& display) {
  Run run(command);
  display(run);
  // The display has returned by now, so a terminal has already left its screen mode.
  run.RepeatOutput();
  return run.status();
}

int RunScripted(const Options& options) {
  const std::optional<Script> script = LoadScript(options.script);
  if (!script) return kStatusTrouble;
  return Drive(options.command, [&](Run& run) { PlayScript(*script, run); });
}

int RunInTerminal(const Options& options) {
  if (!CheckTerminal()) return kStatusTrouble;
  TheMachine().adapter = options.adapter.value_or(Adapter::kText);
  return Drive(options.command, ShowInTerminal);
}

int RunInWindow(const Options& options) {
  // SDL may start threads, and a signal must not find its way to one of them.
  HoldSignals();
  if (Window window = OpenWindow()) {
    return Drive(options.command, [&](Run& run) { ShowInWindow(std::move(window), run); });
  }
  // The terminal stands in only if no display was asked for; a window asked for by option must
  // open or the host fails.
  if (!options.display) return RunInTerminal(options);
  Complain("cannot open a window: " + WindowFailure());
  return kStatusTrouble;
}

}  // namespace

int HostMain(const Arguments& words) {
  FillClosedStreams();
  const std::optional<Options> options = ParseOptions(words);
  if (!options) return kStatusTrouble;
  if (options->help) return WriteAll(STDOUT_FILENO, kHelpText) ? EXIT_SUCCESS : kStatusTrouble;
  // Kept in a local so that it is held until the run is over.
  const Descriptor lock = PowerOn(*options);
  if (!lock) return kStatusTrouble;
  if (!options->script.empty()) return RunScripted(*options);
  const Display usual = DesktopIsNamed() ? Display::kWindow : Display::kTerminal;
  return options->display.value_or(usual) == Display::kWindow ? RunInWindow(*options)
                                                              : RunInTerminal(*options);
}

}  // namespace zarpo::host
