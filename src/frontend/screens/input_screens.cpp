/*
 * Starts the input screens: it opens the log, the shared block and the shell link, loads the
 * product's files, and hands a Visit to the key loop. The log comes first because later failures
 * are written to it. The exit code tells the caller how the visit ended.
 */
#include "frontend/screens/input_screens.h"

#include <optional>

#include "common/exit_codes.h"
#include "common/windows/boxes.h"
#include "frontend/screens/key_loop.h"
#include "frontend/screens/modifiers.h"
#include "frontend/screens/visit.h"

namespace zarpo::frontend::screens {
namespace {

constexpr std::size_t kBlockArgument = 0, kProductArgument = 2, kFirstEntryArgument = 3;
constexpr std::size_t kLinkArgument = 4;

std::string ProductCode(const Arguments& arguments) {
  // With too few arguments a default product stands in, so that load_prodscr can still run before
  // the missing link is reported.
  return arguments.size() > kLinkArgument ? arguments[kProductArgument] : "RIR";
}

int RunVisit(ProductFiles& product, const SharedBlock& client, const ShellLink& link,
             bool first_entry) {
  // No default set has number 0, so the next build_default_columns that finds a set will load it.
  if (first_entry) link.column_state.custom_columns = link.column_state.default_set = 0;
  if (!load_prompt_file(product, client, first_entry) || !LoadHelpAndColumns(product)) {
    return SCREEN_EXIT_ERROR;
  }
  // On a return visit the low byte of the navigation code is the scan code of the key to start
  // with.
  Key start_key = first_entry ? kKeyF1 : KeyOfScanCode(client.nav_code() & 0xFF);
  if (client.nav_code() == ScanCode(kKeyF6)) {
    // The reset uses the product's data, so it has to follow the loading above.
    reset_modifiers(product, client);
    start_key = kKeyF1;
  }
  const std::optional<FKeyLabels> labels = LoadFKeyLabels(product.log);
  if (!labels) return SCREEN_EXIT_ERROR;

  WindowKit kit;
  // The attributes must be in place before the bar is drawn with them.
  UseAttributes(kit, link.attr_table);
  Visit visit{client, link, product, kit, draw_fkey_bar(kit, *labels), first_entry};
  return RunKeyLoop(visit, start_key);
}

}  // namespace

int RunInputScreens(const Arguments& arguments) {
  const std::optional<LogFile> log = LogFile::Open("KZSCREEN.ERR", LogFile::Mode::kCreate);
  if (!log) {
    WriteStandardOutput("Can't open KZSCREEN.ERR file\nPress any key to continue...");
    KeyboardRead();
    return SCREEN_EXIT_ERROR;
  }
  const std::optional<SharedBlock> client = OpenSharedBlock(arguments, kBlockArgument);
  const std::optional<ShellLink> link = OpenShellLink(arguments, kLinkArgument);
  // The handler refers to local variables, so it is good only until this function returns. It is
  // set after the shared block is opened, so that it can leave its code there.
  OnOutOfMemory([&] {
    if (client) client->nav_code() = NAV_NO_MEMORY;
    log->Write("Memory Allocation Error - file_var\n");
    return SCREEN_EXIT_ERROR;
  });
  ProductFiles product{ProductCode(arguments), *log};
  if (!load_prodscr(product)) return SCREEN_EXIT_ERROR;
  if (!client || !link) {
    log->Write("No client data: KZSCREEN must be started by KZSHELL\n");
    return SCREEN_EXIT_ERROR;
  }
  // Argument 3 is read only once the link, which is argument 4, has been found.
  return RunVisit(product, *client, *link, arguments[kFirstEntryArgument].starts_with('Y'));
}

}  // namespace zarpo::frontend::screens
