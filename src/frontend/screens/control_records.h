// The smaller control files of a product: what the function keys do, follow-up questions and help.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/bytes.h"
#include "common/shared_block.h"
#include "frontend/screens/variables.h"

namespace zarpo::frontend::screens {

constexpr std::string_view kKeyActionFile = "PRODSCR.CTL", kPopupFile = "POPUP.CTL";
constexpr std::string_view kHelpFile = "MVHELP.CTL";

// F1 to F5 have an action each. A screen group is two columns of slots, the left one first.
constexpr int kActionKeys = 5, kSlotsPerColumn = 15, kGroupSlots = 2 * kSlotsPerColumn;
constexpr int kPopupSlots = 10, kHelpLines = 5;

// The file may hold other numbers.
enum class KeyAction : std::int16_t { kScreenGroup = 1, kNothing = 2, kColumnSetup = 3 };

struct FKeyAction {
  static constexpr std::size_t kSize = 89;
  bool enabled = false;
  KeyAction action = KeyAction::kNothing;
  std::array<int, kGroupSlots> prompt_numbers{};
};

using FKeyActions = std::array<FKeyAction, kActionKeys>;

// Keys that a short file does not reach are disabled.
FKeyActions DecodeFKeyActions(std::string_view bytes);

// A test of the answer to the prompt that owns the record.
using PopupCondition = Comparison;

struct PopupRecord {
  static constexpr std::size_t kSize = 250;
  std::array<int, kPopupSlots> prompt_numbers{};
  std::array<PopupCondition, kPopupSlots> conditions;
};

PopupRecord DecodePopupRecord(ByteReader in);

// Only integers and amounts can be less or greater than the constant.
bool PopupConditionHolds(const PopupCondition& condition, const SharedBlock& client,
                         FieldRef answer);

struct HelpRecord {
  static constexpr std::size_t kSize = 420;
  std::array<std::string, kHelpLines> lines;
};

HelpRecord DecodeHelpRecord(ByteReader in);

}  // namespace zarpo::frontend::screens
