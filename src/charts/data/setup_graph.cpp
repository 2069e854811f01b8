/*
 * Gathers what is needed to draw and print one graph into a GraphSetup, from the installed
 * settings, the illustration data and the graph's order. SetupGraph runs the steps in a fixed
 * order, because later ones read what earlier ones stored: row labels need the rows, and the
 * series need the colour choice made in SetShapes. Items out of range mostly fall back to a
 * default, while faults in a file or in the order's codes go to files.Refuse and don't show in the
 * returned value.
 */
#include "charts/data/setup_graph.h"

#include <algorithm>

#include "charts/data/derived_columns.h"
#include "charts/data/item_text.h"
#include "charts/data/row_list.h"
#include "common/bytes.h"
#include "common/items.h"
#include "common/numbers.h"
#include "common/text.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace zarpo::charts {
namespace {

constexpr std::string_view kLegendFile = "DESCRIBE.TXT", kGeneralNoteFile = "GENERAL.HD";

constexpr std::string_view kSpecified = "SPECIFIED", kYes = "YES";

// A value outside the limits is replaced, not moved to the nearer limit.
float InRangeOr(float value, float least, float most, float otherwise) {
  return value < least || value > most ? otherwise : value;
}

// This one item decides whether the scale's limits and side, and also the row labels, come from
// the definition.
bool HasOwnScale(const GraphDefinition& definition) {
  return definition.Text(item::kOwnScale) == kSpecified;
}

View OpeningView(const GraphDefinition& definition, int screen_code) {
  View view{.screen_code = screen_code};
  // Where the definition gives nothing usable, the default that View starts with stays.
  view.graph_type =
      GraphTypeOfLetter(definition.Letter(item::kGraphType)).value_or(view.graph_type);
  view.three_d = definition.Text(item::kDimensions) != "2-D";
  // Rounded only once, or a tilt of 6 would come out just beyond the limit.
  const auto tilt = static_cast<float>(0.05f * (1.0 + definition.Number(item::kTilt)));
  view.tilt = InRangeOr(tilt, kLeastTilt, kMostTilt, view.tilt);
  // The item is in hundredths: 50 means 0.5.
  view.rotation = InRangeOr(definition.Number(item::kRotation) / 100, kLeastRotation, kMostRotation,
                            view.rotation);
  // A missing or unknown letter gives position 0, which is raised to 1 and so counts as L.
  view.legend_pos = static_cast<LegendPos>(
      std::max(LetterPosition("LRTBN", definition.Text(item::kLegendPos)), 1));

  // Without a scale of its own, the graph has one scale: on the left when the legend is on the
  // right, otherwise on the right.
  char side = view.legend_pos == LegendPos::kRight ? 'L' : 'R';
  if (HasOwnScale(definition)) side = definition.Letter(item::kScaleSide);
  // L leaves only the left scale, R only the right one, N neither, and any other letter gives
  // both.
  view.scale_left = side != 'R' && side != 'N';
  view.scale_right = side != 'L' && side != 'N';
  return view;
}

void SetTexts(const Illustration& illustration, GraphSetup& setup) {
  GraphDefinition& definition = setup.definition;
  definition.Set(item::kClient, illustration.client);
  definition.Set(item::kIssueAge, ' ' + NumberText(illustration.issue_age));
  definition.Set(item::kAgent, illustration.agent);
  // Titles and footers that were never filled in become empty here, so later code needn't know the
  // blank marks.
  const auto text = [&](int number) { return std::string(UnlessBlank(definition.Text(number))); };
  setup.titles = {text(item::kTitle1), text(item::kTitle2)};
  setup.footer_lines = {text(item::kFooter1), text(item::kFooter2)};
}

void SetPageStyle(const Settings& settings, int screen_code, GraphSetup& setup) {
  // Only F, H and 2 count as the definition's own choice. Anything else gives way to the letter
  // from the settings.
  const bool has_own = LetterPosition("FH2", setup.definition.Text(item::kPageStyle)) > 0;
  const char letter =
      has_own ? setup.definition.Letter(item::kPageStyle) : settings.page_style_letter;
  // Takes the letter as asked for, before it is known whether the graph can fill the page.
  setup.tile_mode_saved = DecideTiles(settings, screen_code, letter == 'F');

  // A 24-pin printer can fill the page from any screen, the others only from a graphics screen
  // that isn't tall. An F that can't be met leaves page_style at its default.
  const bool can_fill_page = PrinterOf(settings).family == PrinterFamily::kTwentyFourPin ||
                             (!IsTall(screen_code) && screen_code != kScreenCharacters);
  if (letter == 'F' && can_fill_page) setup.page_style = PageStyle::kFull;
  if (letter == '2') setup.page_style = PageStyle::kTwoToAPage;
}

void ReadNotes(DataFiles& files, GraphSetup& setup) {
  const GraphDefinition& definition = setup.definition;
  std::optional<std::string> head;
  // Without this item the tail and cover notes stay unset, and only the general head note is read.
  if (definition.Text(item::kOwnNotes) == kYes) {
    setup.tail_note = files.CheckFileExists(definition.Text(item::kTailNote)).value_or("");
    head = files.CheckFileExists(definition.Text(item::kHeadNote));
    setup.cover_note = files.CheckFileExists(definition.Text(item::kCoverNote));
  }
  // Tests whether there was a file, not whether it held text: an empty head note of the graph's
  // own still keeps the general one out.
  setup.head_note = head ? *head : ReadFile(kGeneralNoteFile).bytes;
}

int AxisLabelOffset(char row_label_kind, int issue_age, int age_offset) {
  // By the rule of ParseRowSpec a label is year + issue_age - offset, so an offset equal to the
  // issue age leaves the bare policy year.
  if (row_label_kind == 'Y' || row_label_kind == 'N') return issue_age;
  // Makes year 1 the current calendar year in two digits. In 1995 with issue age 40 the offset is
  // 40 - 95 + 1 = -54, and 1 + 40 + 54 = 95.
  if (row_label_kind == 'D') return issue_age - DosDate().year % 100 + 1;
  return age_offset;
}

void SetAxes(const Settings& settings, GraphSetup& setup) {
  const GraphDefinition& definition = setup.definition;
  // S gives 1, D gives 2 and anything else 0, so the letters must stay in the order of GridStyle.
  setup.grid_style_h = static_cast<GridStyle>(LetterPosition("SD", definition.Text(item::kGridH)));
  setup.grid_style_v = static_cast<GridStyle>(LetterPosition("SD", definition.Text(item::kGridV)));
  setup.row_label_kind = settings.row_label_kind;
  setup.row_label_caption = settings.row_label_caption;
  // The definition replaces the label kind and caption together with the limits, even where its
  // own are empty.
  if (HasOwnScale(definition)) {
    setup.scale_min_specified = definition.Number(item::kScaleMin);
    setup.scale_max_specified = definition.Number(item::kScaleMax);
    setup.row_label_kind = definition.Letter(item::kRowLabelKind);
    setup.row_label_caption = definition.Text(item::kRowLabelCaption);
  }
  // Has to follow the block above, which may still change row_label_kind.
  setup.axis_label_offset =
      AxisLabelOffset(setup.row_label_kind, setup.issue_age, settings.age_offset);
}

void ReadRowLabels(DataFiles& files, GraphSetup& setup) {
  const std::string text =
      files.CheckFileExists(setup.definition.Text(item::kLabelFile)).value_or("");
  ItemReader in(text);
  // The file has one item for each row shown, not for each policy year: with years 1, 6 and 11,
  // the second item labels year 6.
  for (Row& row : setup.rows) row.label = in.Text();
}

int SliceOffset(const GraphDefinition& definition, int index) {
  // Halves the stored number, rounding up odd ones: 5 gives (5 + 1) / 2 = 3.
  return RoundToInt((definition.Number(item::kSliceOffsets + index) + 1) / 2);
}

void SetShapes(GraphSetup& setup) {
  const GraphDefinition& definition = setup.definition;
  // A percentage from 10 to 100. A value such as 5 is too narrow and gives the full width of 1.
  setup.bar_width_fraction = InRangeOr(definition.Number(item::kBarWidth) / 100, 0.1f, 1, 1);
  setup.auto_colours = definition.Text(item::kOwnColours) != kSpecified;
  setup.value_labels = definition.Text(item::kValueLabels) != "NO";
  // Looks at all the items, also those of series that this graph doesn't have.
  for (int index = 0; index < kMaxSeries; ++index) {
    setup.slice_offset_max = std::max(setup.slice_offset_max, SliceOffset(definition, index));
  }
}

// A series with all but its legend and its values.
Series StyledSeries(const GraphSetup& setup, int index, const PrinterModel& printer) {
  // 0 stands for no choice, and a number out of range is treated the same way: the series then
  // takes the colour of its own position.
  const int chosen = setup.auto_colours ? 0 : setup.definition.Integer(item::kColours + index);
  const int entry = chosen >= 1 && chosen <= kMaxSeries ? chosen - 1 : index;
  // With 3 chosen, entry is 2: screen colour 14, palette index 3, and ribbon colour 4 from the
  // default order "2146537". The index has to be below kMaxSeries, which LookUpCodes sees to.
  const int color_map[kMaxSeries] = {1, 4, 14, 2, 12, 5, printer.seventh_colour};
  return {.mixed_kind = setup.definition.Letter(item::kMixedKinds + index),
          .colour = color_map[entry],
          .palette_index = entry + 1,
          .pattern = printer.colour_order[entry] - '0',
          .slice_offset = SliceOffset(setup.definition, index)};
}

void ReadSeriesDescriptions(const std::vector<int>& codes, DataFiles& files, GraphSetup& setup) {
  const std::string bytes = files.Read(kLegendFile);
  ByteReader in(bytes);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // The file has no separators: each code, counted from 1, owns two lines of kLegendWidth bytes.
    // Code 3 starts at 4 * kLegendWidth.
    in.At(2 * kLegendWidth * (codes[i] - 1));
    for (std::string& line : setup.series[i].legend) line = TrimRight(in.Text(kLegendWidth));
  }
  // One test after the loop covers the reads of all the series.
  if (!in.ok()) files.Refuse(kLegendFile);
}

// The definition has the last word on the legends.
void OverrideLegends(const std::vector<ColumnCode>& codes, GraphSetup& setup) {
  const GraphDefinition& definition = setup.definition;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // Only the first line is replaced. The second stays as read from the legend file.
    if (!codes[i].of_accumulation) continue;
    setup.series[i].legend[0] = AccumulationLegend(definition, *codes[i].accumulation);
  }
  if (definition.Text(item::kOwnLegends) != kYes) return;
  // The number runs on through both loops, two items to a series, and an empty item clears a
  // legend that was set before.
  int number = item::kLegends;
  for (Series& series : setup.series) {
    for (std::string& line : series.legend) {
      line = definition.Text(number++);
      // A single line that is too long switches the legend style for the whole graph.
      if (Length(line) > kLegendWidth) setup.opening_view.legend_style = 2;
    }
  }
}

std::optional<std::vector<ColumnCode>> LookUpCodes(const GraphOrder& order, DataFiles& files) {
  // Checked first, since the colour tables in StyledSeries have no entry beyond this limit.
  if (std::ssize(order.codes) > kMaxSeries) {
    files.Refuse(order.file, Format("asks for more than %d series", kMaxSeries));
    return {};
  }
  std::vector<ColumnCode> codes;
  for (const int number : order.codes) {
    const std::optional<ColumnCode> code = LookUpColumnCode(number);
    if (!code) {
      files.Refuse(order.file, Format("asks for the unknown column code %d", number));
      return {};
    }
    codes.push_back(*code);
  }
  return codes;
}

void LoadTermCosts(const ChartData& data, DataFiles& files, GraphSetup& setup) {
  const std::string path = std::string(setup.definition.Text(item::kTermRates)) + ".TRM";
  const TermCosts costs =
      ReadTermRates(files.Read(path), TermPolicyOf(setup.definition, data), setup.issue_age);
  // With a rate missing, the column of term costs isn't stored.
  if (costs.missing_age) {
    return files.Refuse(path, Format("lacks a rate for age %d", *costs.missing_age));
  }
  setup.values[kTermCostColumn] = costs.by_year;
}

void SetSeries(const GraphOrder& order, const ChartData& data, const PrinterModel& printer,
               DataFiles& files, GraphSetup& setup) {
  const std::optional<std::vector<ColumnCode>> codes = LookUpCodes(order, files);
  // Leaves the graph without series once the order has been refused.
  if (!codes) return;
  for (int index = 0; index < std::ssize(*codes); ++index) {
    setup.series.push_back(StyledSeries(setup, index, printer));
  }
  // Fills setup.series by index, so the loop above must have added every series already.
  ReadSeriesDescriptions(order.codes, files, setup);
  OverrideLegends(*codes, setup);
  // Comes before DeriveColumns, so that the term costs are in setup.values when that gets the
  // setup.
  if (NeedsTermRates(*codes, setup.definition)) LoadTermCosts(data, files, setup);
  if (!DeriveColumns(*codes, data, setup)) {
    files.Refuse(order.file, "asks for too many derived columns");
  }
}

}  // namespace

bool DecideTiles(const Settings& settings, int screen_code, bool full_page) {
  using enum PrinterFamily;
  const PrinterModel& printer = PrinterOf(settings);
  const bool low_res = IsLowRes(screen_code);
  // Colour counts as enhanced on an ink-jet only. The character chart has no pixels to enlarge and
  // never counts.
  const bool enhanced = screen_code != kScreenCharacters &&
                        (settings.print_mode == PrintMode::kEnhanced ||
                         (settings.print_mode == PrintMode::kColour && printer.family == kInkJet));
  // A 24-pin printer needs tiles for a 200-row screen even in plain mode.
  if (printer.family == kTwentyFourPin) return low_res || enhanced;
  if (!enhanced) return false;
  // From a 350-row screen such as code 3, a PCL printer uses tiles only for a full page. From a
  // tall screen it doesn't use them at all.
  if (IsPcl(printer)) return low_res || (full_page && !IsTall(screen_code));
  // The 24-pin and PCL printers have returned above, so this leaves the 9-pin and 7-pin ones.
  return low_res && printer.family != kText && printer.family != kSixBit;
}

GraphSetup SetupGraph(const Settings& settings, const ChartData& data, const GraphOrder& order,
                      int screen_code, DataFiles& files) {
  // The texts, the issue age and the range of years come from the first illustration alone, so
  // there has to be one.
  const Illustration& illustration = data.illustrations[0];
  GraphSetup setup{.definition = order.definition,
                   .values = data.values,
                   .opening_view = OpeningView(order.definition, screen_code),
                   .issue_age = illustration.issue_age};
  SetTexts(illustration, setup);
  SetPageStyle(settings, screen_code, setup);
  SetAxes(settings, setup);
  SetShapes(setup);
  ReadNotes(files, setup);

  RowRange range = RowRangeOf(setup.definition, illustration, settings.age_offset);
  // The character chart has room for few bars, so its step may grow with the number of series.
  if (screen_code == kScreenCharacters) {
    range = ThinnedForCharacters(range, static_cast<int>(order.codes.size()));
  }
  setup.rows = RowList(range, YearsToMaturity(illustration));
  // Needs both the label kind from SetAxes and the finished rows.
  if (setup.row_label_kind == 'F') ReadRowLabels(files, setup);

  SetSeries(order, data, PrinterOf(settings), files, setup);
  return setup;
}

}  // namespace zarpo::charts
