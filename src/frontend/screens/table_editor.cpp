/*
 * Edits one row of the client's yearly tables in a scrolling form, with one cell for each policy
 * year. The entry function opens the windows and EditYears builds the form, which then drives
 * everything through three hooks: one supplies keys and handles mode changes, interpolation and
 * the long help itself, one checks a value, and one stores it. The hooks share a Table, whose
 * values refer to the client's own row, so an accepted cell is stored at once and not at the end.
 * Its closing flag carries an Esc from one request for a key to the next.
 */
#include "frontend/screens/table_editor.h"

#include "common/windows/boxes.h"
#include "common/windows/form.h"
#include "frontend/screens/palette.h"
#include "frontend/screens/year_table.h"

namespace zarpo::frontend::screens {
namespace {

constexpr int kAgeVariable = 1, kLastAge = 100;
// The headings in the frame and the cells in the form both use the age and year columns.
constexpr int kAgeColumn = 4, kYearColumn = 8, kValueColumn = 12, kYearsInView = 20;

// The screen columns of the editor's parts.
struct Placement {
  int table, hint, help;
};
constexpr Placement kOnTheRight{.table = 45, .hint = 1, .help = 2};
constexpr Placement kOnTheLeft{.table = 5, .hint = 36, .help = 38};

constexpr std::string_view kShortHelp[] = {
    "", "E = ENTRY mode, V = VIEW mode.", "Type in value,use \x19 to copy to cell below,",
    "otherwise use <CR>.     I = Interpolate.", "Esc = Save changes and exit Table."};

constexpr std::string_view kLongHelp[] = {"Use left and right arrows to",
                                          "switch between VIEW/ENTRY mode OR",
                                          "type <V> for VIEW mode, <E> for",
                                          "ENTRY mode.",
                                          "",
                                          "VIEW MODE: Prevents any change to table.",
                                          "",
                                          "ENTRY MODE: Type in value, then press",
                                          "<ENTER>.  Down arrow copies a value",
                                          "to the cell below.",
                                          "",
                                          "<I> to Interpolate.  Will Interpolate",
                                          "values between two cells.  Cells in",
                                          "between must be zeroes.  Press <I>",
                                          "on first cell to Interpolate.",
                                          "",
                                          "<PgUp>, <PgDn>, <Home>, <End> to move",
                                          "around table.",
                                          "",
                                          "<ESC> to exit table and save current",
                                          "values."};

enum class TableMode { kView, kEntry };

// The form's fields are numbered by policy year.
struct Table {
  YearRow& values;
  int row;
  Placement placement;
  Window frame, long_help;
  bool closing = false;
};

// Lies over the bottom border of the screen group, and joins its divider.
Window OpenHintLine(WindowKit& kit, int column) {
  constexpr int kWidth = 43, kDividerOnScreen = 40;
  Window line = BarWindowOpen(kit, {16, column, 1, kWidth}, kBorderSlot);
  WindowClear(line, kDoubleFrame.bottom);
  // The divider stays at screen column 40 wherever the line starts: that is 39 within a line at
  // column 1, and 4 within one at column 36. The title takes 7 to 34, so it covers neither.
  WindowWrite(line, {0, kDividerOnScreen - column}, "\xCF");
  WindowWrite(line, {0, 7}, "Press SHIFT-F1 FOR MORE HELP", kTitleSlot);
  return line;
}

void ToggleLongHelp(Table& table) {
  // The handle is also the state: while it holds a window the help is on show, and letting go of
  // it takes the help away.
  if (table.long_help) return table.long_help.reset();
  table.long_help = OpenTitledWindow(table.frame->kit, {2, table.placement.help, 21, 39},
                                     " TABLE HELP: SHFT-F1 TO REMOVE ");
  WriteLines(table.long_help, {0, 1}, kLongHelp);
}

TableMode ModeOf(const Form& form) {
  return form.flags.typing ? TableMode::kEntry : TableMode::kView;
}

void SetMode(Table& table, Form& form, TableMode mode) {
  // The form's typing flag is the only record of the mode, which ModeOf reads back. Both labels
  // are rewritten each time, so that the old one loses its highlight.
  form.flags.typing = mode == TableMode::kEntry;
  const auto slot = [&](TableMode label) {
    return label == mode ? kBoxColours.edited : kBoxColours.value;
  };
  WindowWrite(table.frame, {22, 2}, "View", slot(TableMode::kView));
  WindowWrite(table.frame, {22, 14}, "Entry", slot(TableMode::kEntry));
}

std::optional<TableMode> ModeAskedFor(Key key) {
  if (key == kKeyLeft || key == 'V') return TableMode::kView;
  if (key == kKeyRight || key == 'E') return TableMode::kEntry;
  return std::nullopt;
}

void Interpolate(Table& table, Form& form) {
  // This changes the stored row only. The form has its own copy of each value, so the later years
  // must be copied over before the fields are shown again.
  interpolate_cells(table.values, form.current, form.fields.rbegin()->first);
  for (auto& [year, field] : form.fields) {
    if (year > form.current) field.value = table.values[year];
  }
  FormShowFields(form);
}

// Returns nothing when the key was dealt with here. Once closing is set it returns nothing without
// reading the keyboard, and the ending flag tells the form to stop.
std::optional<Key> NextKey(Table& table, Form& form) {
  // Being asked again after Esc means that the value was refused.
  form.ending = table.closing;
  if (table.closing) return std::nullopt;
  const Key key = UpperCaseKey(KeyboardRead(table.frame->kit));
  if (const std::optional<TableMode> mode = ModeAskedFor(key); mode && mode != ModeOf(form)) {
    SetMode(table, form, *mode);
  } else if (key == 'I' && ModeOf(form) == TableMode::kEntry) {
    Interpolate(table, form);
  } else if (key == kKeyShiftF1) {
    ToggleLongHelp(table);
  } else {
    // The help promises that Esc saves, so that goes for the cell being typed too.
    table.closing = key == kKeyEsc;
    return table.closing ? KIT_ACCEPT_FORM : key;
  }
  return std::nullopt;
}

double& CellValue(Form& form) { return std::get<double>(CurrentField(form).value); }

// A value that was not typed here is never in the way.
bool ValidateCell(const Table& table, Form& form) {
  const double value = CellValue(form);
  // Where the limits start at 0, a stored -5 can be passed over unchanged, but a -5 typed over a 0
  // beeps and is refused.
  if (value == table.values[form.current] || IsWithinTableLimits(value, table.row)) return true;
  Beep();
  return false;
}

// Down from an untouched cell first copies the cell above into it.
void AcceptCell(Table& table, Form& form) {
  const int year = form.current;
  double& value = CellValue(form);
  // An untouched cell is one that still equals the stored value. If 500 is typed in year 3, Down
  // stores it; Down again in year 4, still untouched, copies 500 there, and so on down the table.
  // Year 1 has no cell above it.
  if (ModeOf(form) == TableMode::kEntry && form.last_key == kKeyDown && year > 1 &&
      value == table.values[year]) {
    // As value is a reference into the form, the copy reaches the field as well as the row.
    value = table.values[year - 1];
  }
  table.values[year] = value;
}

void EditYears(Table& table, int start_age) {
  // Age 40 gives 61 years, for ages 40 to 100. The caller has ruled out ages beyond 0 to 100, so
  // there is at least one year and at most 101.
  const int years = kLastAge + 1 - start_age;
  Window cells =
      BarWindowOpen(table.frame->kit, {2, table.placement.table + 1, years + 3, 26}, kBoxSlot);
  WindowViewport(cells, kYearsInView);
  // The hooks refer to the caller's table, which outlives the form.
  Form form{.window = cells,
            .colours = kBoxColours,
            .flags = {.restore_refused = true, .home_end_to_ends = true},
            .hooks = {.key_source = [&](Form& f) { return NextKey(table, f); },
                      .validate = [&](Form& f) { return ValidateCell(table, f); },
                      .on_accepted = [&](Form& f) { AcceptCell(table, f); }}};
  for (int year = 1; year <= years; ++year) {
    WindowWrite(cells, {year - 1, kAgeColumn}, std::to_string(start_age + year - 1));
    WindowWrite(cells, {year - 1, kYearColumn}, std::to_string(year));
    FormField(form, year, {{year - 1, kValueColumn}, "#,###,###.##", table.values[year]});
  }
  SetMode(table, form, TableMode::kView);
  FormRun(form);
}

}  // namespace

void table_editor(const SharedBlock& client, Window& help_window, const PromptRecord& prompt,
                  GroupColumn column) {
  const int start_age = client.int_vars[kAgeVariable];
  // This comes before any window is opened, and keeps EditYears from getting a count of years
  // below 1.
  if (start_age < 0 || start_age > kLastAge) return Beep();
  WindowKit& kit = help_window->kit;
  const int row = TableRow(prompt.table_editor_row);
  // The table goes on the side away from the prompt's own column.
  const Placement placement = column == GroupColumn::kLeft ? kOnTheRight : kOnTheLeft;
  Table table{client.input_tables[row], row, placement,
              OpenTitledWindow(kit, {1, placement.table, 23, 30}, TableTitle(prompt.text, row))};
  WindowWrite(table.frame, {0, kAgeColumn}, "Age");
  WindowWrite(table.frame, {0, kYearColumn}, "Yr");
  // Not used again, but holding it keeps the line on the screen until the editor returns.
  const Window hint_line = OpenHintLine(kit, placement.hint);
  WindowClear(help_window);
  WriteLines(help_window, {0, placement.hint}, kShortHelp);
  EditYears(table, start_age);
}

}  // namespace zarpo::frontend::screens
