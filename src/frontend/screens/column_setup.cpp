/*
 * Lets the user rearrange the report's columns, with the current ones in one list and the
 * available ones in another. EditColumns reads the keys and hands them to ActOn, whose actions
 * change the set in memory and redraw the current list through NoteChange. When an ending key
 * arrives, column_setup loads the set for the client and stores the custom flag. If no default set
 * applies there is no set to edit, and replacing, inserting and deleting just beep.
 */
#include "frontend/screens/column_setup.h"

#include <algorithm>
#include <array>
#include <optional>

#include "common/text.h"
#include "common/windows/boxes.h"
#include "common/windows/pick_list.h"
#include "frontend/screens/default_columns.h"
#include "frontend/screens/group_windows.h"
#include "frontend/screens/modifiers.h"
#include "frontend/screens/palette.h"

namespace zarpo::frontend::screens {
namespace {

// With the margin the texts are 37 and 36 characters wide. Starting at columns 2 and 41, the lists
// leave columns 39 and 40 free for the borders between them.
constexpr int kMargin = 2, kCurrentWidth = 35, kAvailableWidth = 34;

// Each of these keeps the changes, Esc included, because column_setup loads the columns whatever
// key ended the editing.
constexpr Key kEndingKeys[] = {kKeyEsc, kKeyF1, kKeyF3, kKeyF8, kKeyF9, kKeyF10, kKeyAltF1};

using Hints = std::array<std::string_view, 3>;
// One entry for each of the three rows of the hint window.
constexpr Hints kPositionHints{
    "Use Up-Arrow or Down-Arrow to select columns.",
    "Use <Insert> to insert, <Delete> to delete a Current column.",
    "Use <Enter> to replace a Current column with one of Available Columns."};
constexpr Hints kReplacementHints{
    "", "Use Up-Arrow or Down-Arrow to select a column to be shown on the report,",
    "then hit <Enter>."};

// On the PC's text screen the two codes show as an up and a down arrow.
constexpr std::string_view kSelectPosition = "1. Use \x18\x19 to select position.";
constexpr std::string_view kHelp[] = {"COLUMN REPLACE",
                                      kSelectPosition,
                                      "2. Press Enter.",
                                      "3. Use \x18\x19 to select custom column.",
                                      "4. Press Enter.",
                                      "",
                                      "COLUMN INSERT",
                                      kSelectPosition,
                                      "2. Press Insert.",
                                      "3. Repeat steps 2 - 4 in REPLACE.",
                                      "",
                                      "COLUMN DELETE",
                                      kSelectPosition,
                                      "2. Press Delete.",
                                      "",
                                      "Press Any key to return"};

// The lists run in step with the data: row n of current_list is position n of columns, and row n
// of available_list is entry n of available, which holds catalogue numbers. Changing one side
// without the other would make a key act on the wrong column.
struct Setup {
  Visit& visit;
  std::optional<CurrentColumns> columns;  // Nothing when no default set applies.
  std::vector<int> available;
  Window frame, hints;
  PickList current_list, available_list;
};

std::string ListText(const ColumnCatalogue& catalogue, int number, int width) {
  // kNotUsed is tested first, as it must not be used to index the catalogue.
  return Blanks(kMargin) + FitLeft(number == kNotUsed ? "Not Used" : catalogue[number].name, width);
}

std::vector<std::string> CurrentTexts(const Setup& setup) {
  std::vector<std::string> texts;
  // Without a set the loop ends at once, and the list stays empty.
  for (int position = 0; setup.columns && position < kEditedColumns; ++position) {
    texts.push_back(
        ListText(setup.visit.file_var.catalogue, (*setup.columns)[position], kCurrentWidth));
  }
  return texts;
}

std::vector<std::string> AvailableTexts(const Setup& setup) {
  std::vector<std::string> texts;
  for (const int number : setup.available) {
    texts.push_back(ListText(setup.visit.file_var.catalogue, number, kAvailableWidth));
  }
  return texts;
}

PickList OpenList(WindowKit& kit, std::vector<std::string> texts, int column,
                  std::string_view title) {
  return PickListOpen(kit, std::move(texts),
                      {.at = {2, column},
                       .visible_rows = kEditedColumns,
                       .title = title,
                       .item_slot = kScreenSlot,
                       .highlight_slot = kScreenSlot,
                       .border_slot = kBorderSlot,
                       .title_slot = kTitleSlot});
}

// Only the list that the arrows act on shows its highlight.
void Highlight(PickList& list, bool on) {
  // An empty list has no row to highlight, so it keeps the plain colour even when it is the active
  // one.
  list.highlight_slot = on && !list.items.empty() ? kCurrentSlot : kScreenSlot;
  PickListDraw(list);
}

void ShowHints(Setup& setup, const Hints& hints) {
  WindowClear(setup.hints);
  WriteLines(setup.hints, {0, 2}, hints);
}

void OpenFrame(Setup& setup) {
  WindowKit& kit = setup.visit.kit;
  setup.frame = BarWindowOpen(kit, {1, 1, 17, 78}, kScreenSlot);
  WindowBorder(setup.frame, kBorderSlot);
  WindowTitle(setup.frame, ScreenTitle(setup.visit.file_var), kTitleSlot);
  // The frame covers rows 1 to 17 and the hints rows 19 to 21, so their borders meet on row 18.
  // The tees at the upper corners join the two boxes there.
  FrameStyle joined = kDoubleFrame;
  joined.top_left = kLeftTee;
  joined.top_right = kRightTee;
  setup.hints = BarWindowOpen(kit, {19, 1, 3, 78}, kHelpSlot);
  WindowBorder(setup.hints, kBorderSlot, joined);
  WindowTitle(setup.hints, "PRESS SHIFT F1 FOR MORE HELP           PRESS ALT F1 FOR MAIN MENU",
              kTitleSlot);
}

void OpenLists(Setup& setup) {
  WindowKit& kit = setup.visit.kit;
  // Must be filled before the current list is opened, whose texts are made from it.
  setup.columns = build_default_columns(setup.visit, /*interactive=*/true);
  setup.available = AvailableColumns(setup.visit);
  setup.current_list = OpenList(kit, CurrentTexts(setup), 2, " CURRENT COLUMNS ");
  setup.available_list = OpenList(kit, AvailableTexts(setup), 41, " AVAILABLE COLUMN SELECTIONS ");
  Highlight(setup.current_list, true);
  ShowHints(setup, kPositionHints);
}

void column_help(WindowKit& kit) {
  Window help = OpenTitledWindow(kit, {4, 21, 17, 38}, "  CUSTOM COLUMN SETUP HELP  ");
  WriteLines(help, {1, 2}, kHelp);
  // Whatever key closes the help is used up here and does not reach the screen below.
  KeyboardRead(kit);
}

bool confirm_column_change(WindowKit& kit, std::string_view first, std::string_view second) {
  const Window box = OpenCentredBox(kit, first, second);
  Beep();
  return ReadYesOrNo(kit);
}

// To be called after the set has changed, because the texts are made anew from it. The highlighted
// position stays where it was.
void NoteChange(Setup& setup) {
  setup.visit.link.column_state.custom_columns = 1;
  setup.current_list.items = CurrentTexts(setup);
  PickListDraw(setup.current_list);
}

// Tells whether the highlighted item was chosen.
bool ChooseFrom(PickList& list) {
  WindowKit& kit = list.window->kit;
  for (;;) {
    const Key key = KeyboardRead(kit);
    if (key == kKeyEnter || key == kKeyEsc) return key == kKeyEnter;
    PickListKey(list, key);
    if (key == kKeyShiftF1) column_help(kit);
  }
}

// Needs a set and at least one available column, which replace_column has checked. With row 2
// current and row 5 picked, position 2 takes available[5].
void apply_replacement(Setup& setup) {
  (*setup.columns)[setup.current_list.current] = setup.available[setup.available_list.current];
  NoteChange(setup);
}

void replace_column(Setup& setup) {
  // Going on without either would index an empty list.
  if (!setup.columns || setup.available.empty()) return Beep();
  PickList& current = setup.current_list;
  // This redraws the list, so it has to come before the marker is written over it.
  Highlight(current, false);
  // Its first letter marks the position that is being replaced.
  WindowWrite(current.window, {current.current, kMargin},
              Slice(current.items[current.current], kMargin, 1), kCurrentSlot);
  Highlight(setup.available_list, true);
  ShowHints(setup, kReplacementHints);
  // After Esc the set and the custom flag are left untouched.
  if (ChooseFrom(setup.available_list)) apply_replacement(setup);
  ShowHints(setup, kPositionHints);
  Highlight(setup.available_list, false);
  // Draws the whole list again, which also wipes the marker.
  Highlight(current, true);
}

// Inserting pushes the last position out, so the question comes up just when that position holds a
// column. A refusal leaves everything as it was.
void insert_column(Setup& setup) {
  if (!setup.columns) return Beep();
  if ((*setup.columns)[kEditedColumns - 1] != kNotUsed &&
      !confirm_column_change(setup.visit.kit, "The Contents of Column 14 will be lost !!!",
                             "    Are You Sure (Y/N)?  ")) {
    return;
  }
  InsertPosition(*setup.columns, setup.current_list.current);
  NoteChange(setup);
}

void delete_column(Setup& setup) {
  if (!setup.columns) return Beep();
  // A position that is not used has nothing to lose and goes without a question.
  if ((*setup.columns)[setup.current_list.current] != kNotUsed &&
      !confirm_column_change(setup.visit.kit, "The Contents of this Column will be lost !!!",
                             "       Are You Sure (Y/N)?  ")) {
    return;
  }
  DeletePosition(*setup.columns, setup.current_list.current);
  NoteChange(setup);
}

// The ending keys and F6 never arrive here, since EditColumns takes them first.
void ActOn(Setup& setup, Key key) {
  switch (key) {
    case kKeyEnter:
      return replace_column(setup);
    case kKeyIns:
      return insert_column(setup);
    case kKeyDel:
      return delete_column(setup);
    case kKeyShiftF1:
      return column_help(setup.visit.kit);
    case kKeyF2:
    case kKeyF4:
    case kKeyF7:
      return Beep();
    default:
      return PickListKey(setup.current_list, key);
  }
}

// Gives the key that ended the setup.
Key EditColumns(Setup& setup, Key setup_key) {
  for (;;) {
    highlight_fkey(setup.visit.bar, setup_key);
    const Key key = KeyboardRead(setup.visit.kit);
    if (std::ranges::count(kEndingKeys, key) != 0) return key;
    if (key != kKeyF6) {
      ActOn(setup, key);
    } else if (clear_modifiers(setup.visit)) {
      // If that has built a default set, the changes made here must not come back over it.
      if (setup.visit.link.column_state.default_set != 0) setup.columns.reset();
      // Clearing the modifiers ends the setup as though F1 had been pressed. When it is not
      // carried out, the loop goes on with the edits intact.
      return kKeyF1;
    }
  }
}

}  // namespace

ColumnSetupEnd column_setup(Visit& visit, Key setup_key) {
  Setup setup{visit};
  OpenFrame(setup);
  OpenLists(setup);
  ColumnSetupEnd end{EditColumns(setup, setup_key)};
  // Skipped when there was no set from the start, or when F6 dropped it in favour of a new default
  // one.
  if (setup.columns) load_columns(*setup.columns, visit.file_var.catalogue, visit.client);
  // Written after the editing, so that it holds any change NoteChange made to the flag.
  store_scrn_cfg_word(visit.link.column_state.custom_columns, visit.file_var.log);
  // For other keys the windows go when setup does. F8 hands them to the caller instead, so that
  // they outlast this function.
  if (end.key != kKeyF8) return end;

  // The calculation shows its progress over the chosen columns.
  WindowClear(setup.hints);
  // Has to be done while the list still owns its window, as it draws in it.
  Highlight(setup.current_list, false);
  // They are handed over in the order in which they were opened.
  for (Window* window :
       {&setup.frame, &setup.hints, &setup.current_list.window, &setup.available_list.window}) {
    end.windows.push_back(std::move(*window));
  }
  return end;
}

}  // namespace zarpo::frontend::screens
