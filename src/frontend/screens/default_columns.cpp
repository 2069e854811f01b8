/*
 * Picks the default column set for the current answers, loads it into the shared block, and
 * records in the shell link which set is loaded and that nothing is customised. The prompt file is
 * opened anew for each search. The customised flag also goes to the settings file, by a separate
 * call that should come after any rebuild.
 */
#include "frontend/screens/default_columns.h"

#include <algorithm>
#include <cstddef>

#include "common/bytes.h"
#include "common/exit_codes.h"
#include "platform/program.h"

namespace zarpo::frontend::screens {
namespace {

PromptFile RequirePrompts(const ProductFiles& product) {
  std::optional<PromptFile> prompts = OpenPromptFile(product);
  if (!prompts) ExitProgram(SCREEN_EXIT_ERROR);
  return std::move(*prompts);
}

// load_columns indexes the catalogue without a check, so this must run first. Number 0, an empty
// position, passes as long as the catalogue has a record.
void RequireInCatalogue(const CurrentColumns& columns, const ProductFiles& product) {
  for (const int number : columns) {
    if (number >= 0 && number < std::ssize(product.catalogue)) continue;
    product.log.Write(number < 0 ? "Can't Seek .COL file\n" : "Can't Read .COL file\n");
    ExitProgram(number < 0 ? SCREEN_EXIT_ABORT : SCREEN_EXIT_ERROR);
  }
}

}  // namespace

std::optional<CurrentColumns> build_default_columns(const Visit& visit, bool interactive) {
  const ProductFiles& product = visit.file_var;
  if (!product.default_sets) {
    ScreenRefresh(visit.kit);
    WriteStandardOutput("ERROR");
    KeyboardRead();
    return std::nullopt;
  }
  const std::optional<DefaultColumnSet> set =
      FindDefaultSet(*product.default_sets, RequirePrompts(product), visit.client);
  if (!set) return std::nullopt;
  ColumnState& state = visit.link.column_state;
  // Sets count from 1, so a stored 0 differs from each of them and forces a load. If the set is
  // unchanged and the call is not interactive, customised columns stay in the shared block, though
  // the set's own columns are returned.
  if (interactive || state.default_set != set->number) {
    RequireInCatalogue(set->columns, product);
    load_columns(set->columns, product.catalogue, visit.client);
    state.custom_columns = 0;
    state.default_set = static_cast<std::int16_t>(set->number);
  }
  return set->columns;
}

std::vector<int> AvailableColumns(const Visit& visit) {
  const ProductFiles& product = visit.file_var;
  return build_available_columns(product.catalogue, RequirePrompts(product), visit.client);
}

void store_scrn_cfg_word(CustomColumnsFlag flag, const LogFile& log) {
  constexpr std::size_t kOffset = offsetof(ScreenConfig, custom_columns);
  FileContents file = ReadFile(kScreenConfigFile);
  DosError error = file.error;
  if (file) {
    // Padding a short file up to the offset keeps replace from throwing. The larger size keeps a
    // longer file whole.
    file.bytes.resize(std::max(file.bytes.size(), kOffset));
    file.bytes.replace(kOffset, sizeof flag, ByteWriter().I16(flag).bytes());
    error = UpdateFile(kScreenConfigFile, file.bytes);
  }
  if (!file || error == DosError::kDenied) {
    log.Write("Can't open file scrn.cfg for update...");
  } else if (Failed(error)) {
    log.Write("Error writing scrn.cfg");
  }
}

}  // namespace zarpo::frontend::screens
