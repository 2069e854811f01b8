/*
 * Lets the user pick a printer and one of its modes, and saves the two together. RunPrinterScreen
 * loads the list and holds the mode in a local; Enter opens PrinterListPopup, which opens
 * PrintingOptionsPopup for the printer picked, both through OpenPopup and Pick. A choice reaches
 * the settings and the printer file only with Alt+F1, through SaveChoice. printers.shown indexes
 * file.lines throughout and must stay below ListedCount, or be 0 for an empty list.
 */
#include "frontend/menu/printer_screen.h"

#include <algorithm>
#include <iterator>

#include "common/text.h"
#include "common/windows/boxes.h"
#include "common/windows/pick_list.h"
#include "frontend/menu/palette.h"

namespace zarpo::frontend::menu {
namespace {

constexpr int kMostPrinters = 20;
constexpr std::string_view kNoPrinterFileText = "Can't open PRINTER.CTL";

// In the order of a printer's mode columns.
constexpr struct ModeLine {
  PrintMode mode;
  std::string_view name, hint;
} PrintModeTable[] = {
    {PrintMode::kCondensed, "Condensed       ", "Condensed (17 pitch, 8.5 x 11\" paper)"},
    {PrintMode::kStandard, "Standard        ", "Standard (10 pitch, 8.5 x 11\" paper)"},
    {PrintMode::kWide, "Wide            ", "Wide (10 pitch, 14 x 11\" paper)"},
};

// By position in the list.
constexpr std::string_view kPrinterHints[] = {
    "HP LaserJet models (Series II, IIP, III)",   "HP PaintJet models (regular, XL)",
    "IBM MX 80, Diconix (any Epson compatible)",  "IBM Proprinter models (II, III)",
    "IBM Proprinter XL models (regular, XL, 24)", "NEC Spinwriter (3550)",
    "Toshiba models (1350, 1351, P351)",
};

int ListedCount(const PrinterList& printers) {
  // Printers past the limit are neither listed nor searched for a mark, but stay in file.lines and
  // so in the rewritten file.
  return std::min(static_cast<int>(printers.file.lines.size()), kMostPrinters);
}

void LoadPrinterList(PrinterList& printers, const LogFile& log) {
  if (const FileContents file = ReadFile(kPrinterFile)) {
    printers.file = DecodePrinters(file.bytes);
    NoteSkippedLines(log, kPrinterList, printers.file.notes);
  } else {
    // printers.file is left as it was, so a list from an earlier load stays in use.
    log.Write(kNoPrinterFileText);
  }
  if (std::ssize(printers.file.lines) > kMostPrinters) {
    log.Write(Format("Skipped the printers after the first %d....", kMostPrinters));
  }
  const auto first = printers.file.lines.begin(), end = first + ListedCount(printers);
  const auto marked = std::find_if(first, end, [](const PrinterLine& line) { return line.chosen; });
  // With no mark among the listed printers, the earlier index stays, unless the next line finds it
  // out of range.
  if (marked != end) printers.shown = static_cast<int>(marked - first);
  if (printers.shown >= ListedCount(printers)) printers.shown = 0;
}

void SavePrinterList(PrinterList& printers, const LogFile& log) {
  // Clears the marks past the limit too, so that exactly one is left. The list must not be empty,
  // which SaveChoice sees to.
  for (PrinterLine& line : printers.file.lines) line.chosen = false;
  printers.file.lines[printers.shown].chosen = true;
  if (Failed(UpdateFile(kPrinterFile, EncodePrinters(printers.file)))) {
    log.Write(kNoPrinterFileText);
  }
}

struct Option {
  std::string_view name, hint;
};

// A pick list whose items carry letters, and a hint for the highlighted one.
struct Popup {
  // Views of text held elsewhere, such as the printers' names, so the list must not be reloaded
  // while the popup is open.
  std::vector<Option> options;
  Window shadow;
  PickList list;
  Window hint_bar;
};

Popup OpenPopup(WindowKit& kit, const ScreenConfig& config, const std::vector<Option>& options,
                Rect shadow_at, PickListLook look) {
  // Opened before the list so as to lie behind it, because a window goes to the front when shown.
  Window shadow = BarWindowOpen(kit, shadow_at, kShadowSlot);
  WindowShadow(shadow, kShadow);
  std::vector<std::string> items;
  for (char letter = 'A'; const Option& option : options) {
    items.push_back((letter++ + std::string(" - ")).append(option.name));
  }
  if (!IsColour(config)) look.item_slot = kBoxSlot;
  look.highlight_slot = IsColour(config) ? kEditedSlot : kMonochromeHighlightSlot;
  // Must come after the monochrome change of item_slot, or the border and title would miss it.
  look.border_slot = look.title_slot = look.item_slot;
  return {options, std::move(shadow), PickListOpen(kit, std::move(items), look), OpenHintBar(kit)};
}

// The index of the option picked; nothing after Esc.
std::optional<int> Pick(WindowKit& kit, Popup& popup) {
  const int count = static_cast<int>(popup.options.size());
  for (;;) {
    if (count > 0) ShowHint(popup.hint_bar, popup.options[popup.list.current].hint);
    const Key key = UpperCaseKey(KeyboardRead(kit));
    if (key == kKeyEsc) return std::nullopt;
    // Without options there is no index to return, so only Esc leaves.
    if (count == 0) continue;
    const bool is_letter = key >= 'A' && key <= 'G';
    // A letter past the last option takes the last: with three options, F gives min(5, 2) = 2.
    if (is_letter) popup.list.current = std::min(key - 'A', count - 1);
    PickListKey(popup.list, key);
    if (is_letter || key == kKeyEnter) return popup.list.current;
  }
}

// A printer that offers no mode asks nothing, and leaves the mode as it is.
std::optional<PrintMode> PrintingOptionsPopup(WindowKit& kit, const ScreenConfig& config,
                                              const PrinterLine& printer, PrintMode mode) {
  std::vector<PrintMode> modes;
  std::vector<Option> options;
  for (std::size_t column = 0; column < std::size(PrintModeTable); ++column) {
    if (printer.modes[column] == ' ') continue;
    // Both lists grow together, so an index picked from the options also finds the mode. If the
    // condensed column is blank, option 0 can be standard.
    modes.push_back(PrintModeTable[column].mode);
    options.push_back({PrintModeTable[column].name, PrintModeTable[column].hint});
  }
  if (modes.empty()) return mode;
  const int shadow_row = modes.size() == std::size(PrintModeTable) ? 16 : 15;
  Popup popup = OpenPopup(
      kit, config, options, {shadow_row, 55, 4, 22},
      {.at = {16, 56}, .visible_rows = 3, .title = " Printing Options ", .item_slot = kSetupSlot});
  const std::optional<int> picked = Pick(kit, popup);
  return picked ? std::optional(modes[*picked]) : std::nullopt;
}

// Changes the printer shown and the mode together, or neither.
void PrinterListPopup(WindowKit& kit, const ScreenConfig& config, PrinterList& printers,
                      PrintMode& mode) {
  std::vector<Option> options;
  for (int index = 0; index < ListedCount(printers); ++index) {
    options.push_back({printers.file.lines[index].name,
                       index < std::ssize(kPrinterHints) ? kPrinterHints[index] : ""});
  }
  Popup popup = OpenPopup(
      kit, config, options, {9, 44, 9, 21},
      {.at = {10, 45}, .visible_rows = 8, .title = " Printer Options ", .item_slot = kBoxSlot});
  // Esc among the modes comes back to the printer list, which is still open; Esc there ends the
  // loop with nothing changed.
  while (const std::optional<int> picked = Pick(kit, popup)) {
    if (const auto picked_mode =
            PrintingOptionsPopup(kit, config, printers.file.lines[*picked], mode)) {
      printers.shown = *picked;
      mode = *picked_mode;
      return;
    }
  }
}

void ShowChoice(Window& window, const PrinterList& printers, PrintMode mode) {
  constexpr Position kNameAt{4, 27}, kModeAt{4, 43};
  // Clears columns 27 to 67, the old mode at 43 included, so that nothing of the last choice is
  // left.
  WindowWrite(window, kNameAt, Blanks(41));
  if (!printers.file.lines.empty()) {
    WindowWrite(window, kNameAt, printers.file.lines[printers.shown].name, kEditedSlot);
  }
  for (const ModeLine& line : PrintModeTable) {
    if (line.mode == mode) WindowWrite(window, kModeAt, line.name);
  }
}

void SaveChoice(Settings& settings, PrinterList& printers, PrintMode mode) {
  // An empty list saves nothing, not even the mode.
  if (printers.file.lines.empty()) return;
  settings.screen.printer_type = TypeOf(printers.file.lines[printers.shown]);
  settings.screen.print_mode = mode;
  SaveConfig(settings, ConfigKind::kScreen);
  SavePrinterList(printers, settings.log);
}

}  // namespace

SetupEnd RunPrinterScreen(WindowKit& kit, Settings& settings, PrinterList& printers) {
  LoadPrinterList(printers, settings.log);
  SetupFrame frame =
      OpenSetupFrame(kit, {4, 10, 11, 60}, "Press <Enter> for list of valid printer types");
  WindowWrite(frame.window, {1, 23}, "PRINTER SETUP");
  WindowWrite(frame.window, {4, 13}, "Printer Type: ");
  // A copy, so that Esc and F10 drop a newly picked mode. The loop draws the choice again after
  // each key that does not end it.
  for (PrintMode mode = settings.screen.print_mode;;) {
    ShowChoice(frame.window, printers, mode);
    // Paints before it waits, so ShowChoice has to come first.
    switch (KeyboardRead(kit)) {
      case kKeyEnter:
        PrinterListPopup(kit, settings.screen, printers, mode);
        break;
      case kKeyAltF1:
        SaveChoice(settings, printers, mode);
        return SetupEnd::kBackToMenu;
      case kKeyEsc:
        return SetupEnd::kBackToMenu;
      case kKeyF10:
        return SetupEnd::kQuit;
    }
  }
}

}  // namespace zarpo::frontend::menu
