#include <unistd.h>

#include "host/options.h"
#include "host/power_on.h"
#include "host/report.h"
#include "host/run.h"
#include "host/script.h"

using namespace zarpo;
using namespace zarpo::host;

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions({argv + 1, argv + argc});
  if (!options) return kStatusTrouble;
  if (options->help) return WriteAll(STDOUT_FILENO, kHelpText) ? 0 : kStatusTrouble;
  if (options->script.empty()) {
    Complain("there is no display yet; use --script");
    return kStatusTrouble;
  }
  const std::optional<Script> script = LoadScript(options->script);
  if (!script) return kStatusTrouble;
  const Descriptor lock = PowerOn(*options, Adapter::kVga);
  if (!lock) return kStatusTrouble;
  Run run;
  run.Start(options->command);
  PlayScript(*script, run);
  run.RepeatOutput();
  return run.status();
}
