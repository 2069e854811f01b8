/*
 * Feeds short texts to the decoders of the chart files and compares the decoded fields with
 * literal values. The settings tests cover items, colours, devices and the match between screen
 * and adapter. The bridge and compare tests follow values from a loose, comma-separated stream
 * into columns and years, both counted from 1. Malformed input has to come back as an empty or
 * false result, and in some settings a value that can't be used gives way to a default.
 */
#include "charts/data/chart_data.h"
#include "charts/data/screen_code.h"
#include "charts/data/settings.h"
#include "tests/charts/chart_run.h"

namespace zarpo::charts {
namespace {

using testing::ElementsAre;

TEST(Settings, EachItemLandsInItsPlace) {
  const std::string text = sample::GraphSettingsFile(
      {{5, "LPT2:"}, {6, "99"},  {7, "Full"},   {8, "Colour"}, {12, "YES"},  {44, "a"},
       {46, "c"},    {48, "3"},  {49, "4"},     {50, "Large"}, {51, "Med"},  {47, "FOOTNOTES"},
       {52, "5"},    {53, "6"},  {54, "Right"}, {55, "Help"},  {56, "Date"}, {57, "Year"},
       {58, "$"},    {59, "NO"}, {60, "1"},     {61, "2"},     {62, "3"}});
  const Settings s = DecodeSettings(text).value();
  EXPECT_EQ(std::tie(s.print_device, s.copies, s.page_style_letter, s.print_mode, s.age_offset),
            std::tuple("LPT2:", 99, 'F', PrintMode::kColour, 0));
  // Item 45 is not given, and still keeps its empty place between 44 and 46.
  EXPECT_THAT(s.prepared_by, ElementsAre("a", "", "c"));
  // The two titles have their own number, size and colour items, but share the position from item
  // 54.
  EXPECT_THAT(s.title_styles, ElementsAre(HeadingStyle{3, 2, 5, 'R'}, HeadingStyle{4, 1, 6, 'R'}));
  EXPECT_EQ(std::tie(s.prompt_pos, s.row_label_kind, s.row_label_caption, s.corner_caption),
            std::tuple(PromptPos::kKeys, 'D', "Year", "$"));
  EXPECT_EQ(std::tie(s.prints_prepared_by, s.orders_series, s.background_colour, s.floor_colour,
                     s.right_wall_colour),
            std::tuple(true, false, 1, 2, 3));
  // A text cut off by five characters is refused and not decoded in part.
  EXPECT_FALSE(DecodeSettings(text.substr(0, text.size() - 5)));

  const Settings plain =
      DecodeSettings(sample::GraphSettingsFile({{5, "____"}, {6, "100"}})).value();
  // 99 copies are accepted above, but 100 falls back to 1, and a device of underscores to LPT1.
  EXPECT_EQ(std::tie(plain.print_device, plain.copies), std::tuple("LPT1:", 1));
}

TEST(Settings, ColoursAndDevices) {
  const TextColours c = DecodeTextColours("C,1,2,0,3,4,5,0,0,0,0,0,0,6,0,0,8").value();
  // Two numbers make one attribute, with the background in the high half: 3 and 4 give 34 hex.
  // With B/W in front the same numbers are passed over.
  EXPECT_EQ(std::tie(c.top_line, c.report, c.title, c.wait), std::tuple(0x12, 0x34, 0x35, 0xE7));
  EXPECT_EQ(DecodeTextColours("B/W,1,2,0,3,4,5,0,0,0,0,0,0,6,0,0,8")->report, 0x07);

  const Devices d = DecodeDevices(sample::DeviceFile(10, 99)).value();
  EXPECT_EQ(std::tie(d.screen_code, d.printer_code, d.alternative_init), std::tuple(-1, 9, true));
}

TEST(Settings, ScreenCodeIsCorrectedToTheAdapter) {
  using enum Adapter;
  // A code that suits the adapter is kept, and another is replaced: 1 stays on an EGA but becomes
  // 6 on a CGA and 8 on a Hercules. The code -1 stays as it is.
  const std::tuple<Adapter, int, int> cases[] = {
      {kCga, 1, 6},      {kCga, 7, 7},     {kEga, 8, 4},     {kEga, 1, 1},
      {kVga, 5, 4},      {kVgaMono, 1, 2}, {kEgaMono, 1, 5}, {kHercules, 5, 5},
      {kHercules, 1, 8}, {kMda, 1, 9},     {kText, 1, 9},    {kCga, -1, -1}};
  for (const auto& [adapter, code, corrected] : cases) {
    EXPECT_EQ(CorrectScreenCode(code, adapter), corrected) << static_cast<int>(adapter);
  }
}

TEST(BridgeFile, OnlyQuotesKeepEmptyFieldsAndSeparators) {
  // Blanks separate like commas, and the unquoted empty field after the 1 disappears. Text right
  // behind a closing quote joins the same field.
  EXPECT_THAT(SplitCsvLine(R"("",1,,2 3,"a, b"c,"")"), ElementsAre("", "1", "2", "3", "a, bc", ""));
}

TEST(BridgeFile, RowsEndAtAge100HoweverTheyAreSpread) {
  // From age 98 there are two rows, whatever the line breaks, so two columns take 1, 2.5, -3 and
  // 4. The 5 and 6 are left over, and row 3 stays 0. The automatic mark is not set by a lower-case
  // yes.
  const ChartData data =
      ReadBridgeFile("\"\",2,35,\"A B\",98,P,I,G,%,yes\r\n 1 , 2.5 ,-3\r\n4\r\n5,6").value();
  EXPECT_EQ(data.illustrations[0].rows, 2);
  EXPECT_EQ(data.illustrations[0].client, "A B");
  EXPECT_EQ(std::tie(data.values[2][1], data.values[1][2], data.values[1][3]),
            std::tuple(2.5, -3, 0));
  EXPECT_TRUE(data.percent);
  EXPECT_FALSE(data.automatic);

  // These have no heading, too few values, too many columns, and ages outside 0 to 100.
  for (const char* bad : {"", "x,1,2,A,40\n5", "x,20,0,A,40", "x,1,0,A,-1", "x,1,0,A,101"}) {
    EXPECT_FALSE(ReadBridgeFile(bad)) << bad;
  }
}

TEST(CompareFile, SecondIllustrationFillsColumns7To11) {
  const std::string text = "P,I,C,A,50\n0,0,0,0,1,0\n1,20,300,4\n5,6\n";
  ChartData data;
  ASSERT_TRUE(ReadCompareFile(text, 1, data));
  std::vector<float> row;
  for (int column = 6; column <= 12; ++column) row.push_back(data.values[column][1]);
  // The six values 1, 20, 300, 4, 5, 6 fill five columns: the second and third are added to 320,
  // and the 5 is placed before the 4. Columns 6 and 12 show that the neighbours are not touched.
  EXPECT_THAT(row, ElementsAre(0, 1, 320, 5, 4, 6, 0));
  EXPECT_EQ(data.illustrations[1].rows, 50);
  // Without its last value the row is incomplete, and the file is refused.
  EXPECT_FALSE(ReadCompareFile(text.substr(0, text.size() - 3), 0, data));
}

}  // namespace
}  // namespace zarpo::charts
