// The installed menus and forms, from the TEXT and FIELDS files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace zarpo::proposal {

// The files may hold other numbers, which do nothing.
enum class PrintAction {
  kNone,
  kShowQuickTable,
  kShowProposal,
  kEditOptions,
  kShowGraph,
  kPrintGraph,
  kLeave,
  kExportDif,
  kExportText,
  kPrintAll,
  kPrintValuePages,
  kPrintClosing,
  kExportAnalysis,
};

struct MenuItem {
  std::string text;
  int code;  // Above 0 the number of a menu, from 1; otherwise minus a PrintAction.
};

using Menu = std::vector<MenuItem>;

struct FormLabelEntry {
  std::string text;
  Position at;
  bool heading;
};

struct FormLayout {
  Rect box;
  std::vector<FormLabelEntry> labels;
  int first_field, end_field;  // Its global values, counted from 0, without the end.
};

struct ScreenTexts {
  std::vector<Menu> menus;  // The first, and each that an item opens, has at least one item.
  std::vector<FormLayout> forms;

  // How many of the global values the forms cover.
  int field_count() const { return forms.empty() ? 0 : forms.back().end_field; }
};

[[nodiscard]] std::optional<ScreenTexts> DecodeScreenTexts(std::string_view text);

struct FieldSlot {
  Position at;
  int width;
};

// The first so many slots, each of which must begin on the screen and be no wider than it.
[[nodiscard]] std::optional<std::vector<FieldSlot>> DecodeFieldSlots(std::string_view bytes,
                                                                     int count);

}  // namespace zarpo::proposal
