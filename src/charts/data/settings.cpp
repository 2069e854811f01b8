/*
 * Decodes the three installed files into plain structs. The two text files are read item by item,
 * so the order of the reads and the Skip counts are the file format: an added, dropped or moved
 * read shifts every item after it. Completeness is tested before a result is given, and a file
 * that is cut short yields nothing rather than a half-filled struct.
 */
#include "charts/data/settings.h"

#include "charts/data/item_text.h"
#include "charts/data/screen_code.h"
#include "common/graph_hand_off.h"
#include "common/items.h"
#include "common/numbers.h"

namespace zarpo::charts {
namespace {

constexpr int kMostCopies = 99;

// What COLSTAT.GRA holds for kScreenVgaPlain, and for an ink-jet with the alternative reset.
constexpr int kStoredVgaPlain = 10, kStoredAlternativeInkJet = 99;
constexpr int kCompareExitMode = 2;

// Lifts a colour to the blinking ones.
constexpr int kWaitColourShift = 15;

void ReadPrinting(ItemReader& in, Settings& settings) {
  // A blank device leaves the default "LPT1:" in place.
  if (const std::string device = in.Text(); !UnlessBlank(device).empty()) {
    settings.print_device = device;
  }
  // Only 2 to 99 is taken over. Any other number, such as 0 or 100, leaves the default of 1.
  if (const int copies = in.Integer(); copies > 1 && copies <= kMostCopies) {
    settings.copies = copies;
  }
  settings.page_style_letter = FirstLetter(in.Text());
  settings.print_mode = PrintModeOfLetter(FirstLetter(in.Text()));
}

void ReadReportLayout(ItemReader& in, Settings& settings) {
  for (std::string& line : settings.prepared_by) line = in.Text();
  settings.prints_prepared_by = in.Text() == "FOOTNOTES";

  auto& styles = settings.title_styles;
  // The file groups these items by property: both fonts, then both sizes, then both colours. One
  // loop over the styles for everything would mix them up.
  for (HeadingStyle& style : styles) style.font = in.Integer();
  // M gives 1, L gives 2 and anything else 0, the numbers that HeadingStyle::size uses.
  for (HeadingStyle& style : styles) style.size = LetterPosition("ML", in.Text());
  for (HeadingStyle& style : styles) style.colour = in.Integer();
  styles[0].alignment = styles[1].alignment = FirstLetter(in.Text());
}

void ReadGraphLayout(ItemReader& in, Settings& settings) {
  // The order of the letters has to match PromptPos: T is kTitle, H is kKeys, B is kBoth, and no
  // match is kUnset.
  settings.prompt_pos = static_cast<PromptPos>(LetterPosition("THB", in.Text()));
  settings.row_label_kind = FirstLetter(in.Text());
  settings.row_label_caption = in.Text();
  settings.corner_caption = in.Text();

  // One item serves two settings: the word "NO" turns the ordering off, and a leading number is
  // the frame's colour.
  const std::string frame = in.Text();
  settings.orders_series = frame != "NO";
  settings.frame_colour = RoundToInt(LeadingNumber(frame));
  settings.background_colour = in.Integer();
  settings.floor_colour = in.Integer();
  settings.right_wall_colour = in.Integer();
}

}  // namespace

// Leaves text_colours and devices at their defaults, as they come from the other two decoders.
std::optional<Settings> DecodeSettings(std::string_view text) {
  ItemReader in(text);
  Settings settings;
  in.Skip(4);
  ReadPrinting(in, settings);
  in.Skip(3);
  settings.age_offset = in.Text() == "YES" ? 0 : 1;
  in.Skip(31);
  ReadReportLayout(in, settings);
  ReadGraphLayout(in, settings);
  if (!in.ok()) return {};
  return settings;
}

std::optional<TextColours> DecodeTextColours(std::string_view text) {
  ItemReader in(text);
  // Returns before the colours are read, so a file with this word needs no more items.
  if (in.Text() == "B/W") return TextColours{.black_and_white = true};

  // The file has the background before the foreground, while MakeAttribute takes the foreground
  // first.
  const int top_background = in.Integer(), top_foreground = in.Integer();
  in.Skip(1);
  const int background = in.Integer(), foreground = in.Integer(), title = in.Integer();
  in.Skip(6);
  const int wait_background = in.Integer();
  in.Skip(2);
  // A stored 15 becomes 30, the number that the default wait colour has.
  const int wait_foreground = in.Integer() + kWaitColourShift;
  if (!in.ok()) return {};
  return TextColours{.top_line = MakeAttribute(top_foreground, top_background),
                     .report = MakeAttribute(foreground, background),
                     .title = MakeAttribute(title, background),
                     .wait = MakeAttribute(wait_foreground, wait_background)};
}

std::optional<Devices> DecodeDevices(std::string_view bytes) {
  const auto screen = ReadDeviceRecord(bytes, DeviceRecord::kScreenCode);
  const auto printer = ReadDeviceRecord(bytes, DeviceRecord::kPrinterCode);
  const auto exit_mode = ReadDeviceRecord(bytes, DeviceRecord::kExitMode);
  if (!screen || !printer || !exit_mode) return {};
  // A stored 99 becomes kPrinterInkJet with alternative_init set. Passed on as it is, it would
  // match the last row of the printer table, a 9-pin one.
  const bool alternative = printer == kStoredAlternativeInkJet;
  return Devices{.screen_code = screen == kStoredVgaPlain ? kScreenVgaPlain : *screen,
                 .printer_code = alternative ? kPrinterInkJet : *printer,
                 .alternative_init = alternative,
                 .compare_mode = exit_mode == kCompareExitMode};
}

}  // namespace zarpo::charts
