// Reading a product's control files. Every failure is logged here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_block.h"
#include "frontend/screens/columns.h"
#include "frontend/screens/control_records.h"
#include "frontend/screens/dependencies.h"
#include "frontend/screens/prompts.h"
#include "platform/files.h"
#include "platform/keyboard.h"

namespace zarpo::frontend::screens {

// What is read once, at the start. Prompts and follow-ups are read when they are needed.
struct ProductFiles {
  std::string code;
  const LogFile& log;
  FKeyActions actions;
  std::vector<DependencyRecord> rules;
  std::vector<HelpRecord> help;
  std::optional<std::vector<DefaultColumnSet>> default_sets;  // Nothing after a read error.
  ColumnCatalogue catalogue;
};

using ScreenGroup = std::array<PromptRecord, kGroupSlots>;
using PopupPrompts = std::array<PromptRecord, kPopupSlots>;

std::string ScreenTitle(const ProductFiles& product);

[[nodiscard]] bool load_prodscr(ProductFiles& product);

// Checks the prompt file and loads the rules. A new client first gets every prompt's default.
[[nodiscard]] bool load_prompt_file(ProductFiles& product, const SharedBlock& client,
                                    bool new_client);

[[nodiscard]] bool LoadHelpAndColumns(ProductFiles& product);

[[nodiscard]] std::optional<PromptFile> OpenPromptFile(const ProductFiles& product);

// The key is one of F1 to F5.
const FKeyAction& ActionOf(const ProductFiles& product, Key key);
[[nodiscard]] std::optional<ScreenGroup> load_group_prompts(const ProductFiles& product, Key key);

[[nodiscard]] std::optional<PopupRecord> load_popup(const ProductFiles& product, int number);
[[nodiscard]] std::optional<PopupPrompts> load_popup_prompts(const ProductFiles& product,
                                                             const PopupRecord& popup);

}  // namespace zarpo::frontend::screens
