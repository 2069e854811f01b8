/*
 * Checks how a list of column codes and numbered text items is turned into a GraphSetup: the
 * series and their values, the rows, the layout, the notes and the page style. The fixture loads
 * twelve columns with simple figures, so that an expected value can be worked out by hand. Set
 * runs SetupGraph on the current settings, data and screen code, while Shown and Years build on
 * Set to pick out one value or the list of years. Problems and warnings are collected in the
 * shared files member, which belongs to the latest Set call.
 */
#include "charts/data/setup_graph.h"

#include <cmath>

#include "tests/charts/chart_run.h"

namespace zarpo::charts {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Column c holds 1000 c in year 1, and c times 100 more with each year. Premiums stay level.
double Loaded(int column, int year) {
  return column == 1 ? 1000 : column * (1000 + 100.0 * (year - 1));
}

class SetupGraphTest : public testing::Test {
 protected:
  SetupGraphTest() {
    // With issue age 45 the 55 rows run to age 99, which is also the last age in the rate file
    // below.
    data.illustrations[0] = {.issue_age = 45, .rows = 55};
    for (int column = 1; column <= 12; ++column) {
      for (int year = 1; year <= 55; ++year) data.values[column][year] = Loaded(column, year);
    }
    std::vector<double> rates;  // The age, in tenths.
    for (int age = 1; age <= 99; ++age) rates.push_back(age / 10.0);
    pc.PutFile("T.TRM", sample::TermRateFile(rates));
  }

  GraphSetup Set(const std::vector<int>& codes, const sample::NumberedItems& items = {}) {
    GraphOrder order{"ORDER", codes};
    for (const auto& [number, text] : items) order.definition.Set(number, text);
    // Starts afresh, or a problem or warning from an earlier call in the same test would still be
    // there.
    files = {};
    return SetupGraph(settings, data, order, screen_code, files);
  }

  // Takes the first series of a single code. The year need not be among the rows, and years past
  // the table are asked for too, where 0 is expected.
  double Shown(int code, int year, const sample::NumberedItems& items = {}) {
    const GraphSetup setup = Set({code}, items);
    EXPECT_EQ(files.problem(), std::nullopt);
    return ValueOf(setup, setup.series.at(0), {year});
  }

  std::vector<int> Years(const char* first, const char* last, const char* step) {
    std::vector<int> years;
    // Items 31, 32 and 33 are the first row, the last row and the step.
    for (const Row& row : Set({2, 9, 15}, {{31, first}, {32, last}, {33, step}}).rows) {
      years.push_back(row.year);
    }
    return years;
  }

  test::ChartRun pc;
  Settings settings;
  ChartData data;
  int screen_code = kScreenVga;
  DataFiles files;
};

TEST_F(SetupGraphTest, PlainCodesInYear3) {
  // Year 3 can be checked by hand: column 3 holds 3 x 1200 = 3600 (code 9), which is 300 more than
  // in year 2 (code 10), 600 more than the 3000 of premiums paid so far (code 12), and its growth
  // falls 700 short of the year's premium (code 13).
  const std::map<int, double> expected = {
      {1, 0},      {2, 1000},   {3, 2400},  {4, 1000},   {5, 3000},   {6, 6600},  {8, 0},
      {9, 3600},   {10, 300},   {12, 600},  {13, -700},  {14, 0},     {15, 4800}, {16, 400},
      {18, 1800},  {19, -600},  {20, 0},    {21, 6000},  {22, 500},   {24, 3000}, {25, 0},
      {26, 0},     {27, 8400},  {28, 9600}, {30, 23100}, {34, 10800}, {41, 1000}, {44, -7400},
      {46, 13200}, {49, -9900}, {50, 0},    {51, 0},     {59, 0},     {67, 0},    {80, 1000},
      {85, 7200},  {91, 14400}, {92, 0},    {94, 6600},  {111, 0}};
  for (const auto& [code, value] : expected) EXPECT_EQ(Shown(code, 3), value) << "code " << code;
}

TEST_F(SetupGraphTest, AccumulationIsAnAnnuityDueAfterTax) {
  // Each 1000 is paid at the start of a year and earns interest for that whole year, hence the
  // last factor (1 + i). The 8 percent less a tax of 25 percent leaves the 0.06 used below.
  const auto fund = [](double i, int n) { return 1000 * (std::pow(1 + i, n) - 1) / i * (1 + i); };
  const double now = fund(0.06, 20), before = fund(0.06, 19), earned = (before + 1000) * 0.08;
  const double expected[] = {now, now - before,       earned, earned / 4, now - Loaded(4, 20),
                             6,   now - before - 1000};
  // Codes 52 to 58 and 60 to 66 give the same seven figures for two separate accumulations, the
  // first ruled by items 17 and 18, the second by items 21 and 22.
  for (int i = 0; i < 7; ++i) {
    EXPECT_NEAR(Shown(52 + i, 20, {{17, "8"}, {18, "25"}}), expected[i], 0.05) << i;
    EXPECT_NEAR(Shown(60 + i, 20, {{21, "8"}, {22, "25"}}), expected[i], 0.05) << i;
  }
  // A rate of 3 and a tax of 61 are both replaced, by 5.5 and 28 percent, which leaves 0.055 x
  // 0.72.
  EXPECT_NEAR(Shown(7, 20, {{17, "3"}, {18, "61"}}), fund(0.055 * 0.72, 20), 0.05);
  // With "2" in item 23 the second accumulation takes its payments from column 7: 7000 x 1.10 =
  // 7700 after one year.
  EXPECT_NEAR(Shown(32, 1, {{21, "10"}, {23, "2"}}), 7700, 0.01);
  // "D" pays in column 1 less column 7, here 1000 - 7000 in the first year, and a fund below zero
  // is shown as 0.
  EXPECT_EQ(Shown(52, 30, {{19, "D"}}), 0) << "overdrawn from the start";
}

TEST_F(SetupGraphTest, FundCoversColumn6ForOneDefinitionOnly) {
  const GraphSetup setup = Set({52, 85}, {{16, "Bank"}});
  EXPECT_EQ(setup.series[0].legend[0], "Bank");
  // Code 85 plots column 6, where code 52 has put its fund: 1000 x 1.055 after a year. The next
  // Set has no code 52, so the loaded 6000 is back, which shows that the fund is not written into
  // the shared data.
  EXPECT_FLOAT_EQ(ValueOf(setup, setup.series[1], {1}), 1055);
  EXPECT_EQ(Shown(85, 1), 6000);
}

TEST_F(SetupGraphTest, AccumulationsShareOneDifference) {
  data.values[7].fill(400);
  // Item 23 asks for "T", yet the second accumulation also grows the difference that item 19
  // chose: 1000 - 400 = 600, which makes 660 at 10 percent and 720 at 20 percent.
  const GraphSetup setup =
      Set({52, 60, 5}, {{17, "10"}, {19, "D"}, {21, "20"}, {23, "T"}, {78, "T"}});
  EXPECT_FLOAT_EQ(setup.values[6][1], 660);
  EXPECT_FLOAT_EQ(setup.values[12][1], 720);
  // The loaded columns end at 12, so column 14 leaves room for one shared difference before it,
  // not two.
  EXPECT_EQ(setup.series[2].column, 14);
}

TEST_F(SetupGraphTest, RatesOfReturnGrowThePremiumsToTheValue) {
  data.values[5].fill(100000);
  for (const auto& [code, column] : {std::pair{11, 3}, {17, 4}, {23, 5}}) {
    const GraphSetup setup = Set({code}, {{31, column == 5 ? "1" : "2"}});
    EXPECT_EQ(setup.series[0].format, SeriesFormat::kPercent);
    for (const Row& row : setup.rows) {
      // There is no closed formula for the rate, so the test brackets it: premiums grown at a rate
      // 0.03 points lower must fall short of the column's value, and at 0.03 points higher must
      // exceed it.
      const auto grown = [&](double error) {
        const double growth = 1 + (ValueOf(setup, setup.series[0], row) + error) / 100;
        return 1000 * (std::pow(growth, row.year) - 1) / (growth - 1) * growth;
      };
      EXPECT_LT(grown(-0.03), data.values[column][row.year]) << code << ' ' << row.year;
      EXPECT_GT(grown(0.03), data.values[column][row.year]) << code << ' ' << row.year;
    }
  }
}

TEST_F(SetupGraphTest, LoanFollowsTheAnnuityFormula) {
  const sample::NumberedItems loan{{67, "100000"}, {68, "12"}, {69, "10"}, {18, "30"}};
  // What is still owed is the present value of the payments left, at 1 percent a month. Of the 120
  // payments 96 are left when year 3 begins and 84 when it ends, so the difference is the year's
  // repayment and the rest of the payments is interest.
  const auto owed = [](int months) { return 1434.7095 * (1 - std::pow(1.01, -months)) / 0.01; };
  const double paid = 12 * 1434.7095, repaid = owed(96) - owed(84), interest = paid - repaid;
  const double expected[] = {interest,           repaid, paid, paid - 0.3 * interest, owed(84),
                             7 * paid - owed(84)};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(Shown(68 + i, 3, loan), expected[i], 0.25) << i;
    EXPECT_EQ(Shown(68 + i, 11, loan), 0) << i;
  }
  // Paid off as written, 4000 over 45 years would take about 89 a year, so the 1500 shows that the
  // amount is not used as it stands.
  EXPECT_NEAR(Shown(70, 40, {{67, "4000"}, {69, "45"}}), 1500, 0.01) << "free of interest";
  // Rates of 25 and -1 lead to one and the same payment, so a rate out of range is replaced and
  // not reported as a problem.
  for (const char* rate : {"25", "-1"}) EXPECT_NEAR(Shown(70, 1, {{68, rate}}), 12 * 521.29, 0.1);
}

TEST_F(SetupGraphTest, TermCostIsLevelWithinEachPeriod) {
  // Rates are per 1000 of cover and item 76 is added once a year. Age 45 costs 4.5 x 100 + 50 =
  // 500 for ten years, then age 55 sets 5.5 x 100 + 50 = 600. Code 76 adds these up: 10 x 500 +
  // 600 = 5600 in year 11.
  const sample::NumberedItems term{{76, "50"}, {77, "10"}, {78, "T"}, {79, "100000"}};
  for (const auto& [code, year, value] : {std::tuple{75, 10, 500},
                                          {75, 11, 600},
                                          {75, 55, 1000},
                                          {75, 56, 0},
                                          {76, 11, 5600},
                                          {77, 55, 100000},
                                          {78, 11, 94400}}) {
    EXPECT_NEAR(Shown(code, year, term), value, 0.01) << code << ' ' << year;
  }
  // Column 5 starts at 5000, and age 46 has the rate 4.6, so year 2 costs 5 x 4.6 = 23. Without
  // item 77 the rate changes each year.
  EXPECT_NEAR(Shown(75, 2, {{78, "T"}}), 23, 0.01) << "the first death benefit is the face amount";
  // The fund receives the premium less the term cost: (1000 - 450) x 1.10 = 605.
  EXPECT_NEAR(Shown(52, 1, {{17, "10"}, {19, "T"}, {78, "T"}, {79, "100000"}}), 605, 0.01);
}

TEST_F(SetupGraphTest, ImpossibleOrdersNameTheirFile) {
  // Fifty rates end at age 50. Yearly rates therefore fail at age 51, while ten-year periods from
  // age 45 next need a rate at age 55.
  pc.PutFile("SHORT.TRM", sample::TermRateFile(std::vector(50, 1.0)));
  // Eight codes are too many series. Seven are allowed, but seven of code 5, whose totals have to
  // be calculated, ask for too many columns.
  const std::tuple<std::vector<int>, std::string, std::string> cases[] = {
      {std::vector(8, 2), "", "ORDER asks for more than 7"},
      {std::vector(7, 5), "", "ORDER asks for too many"},
      {{112}, "", "ORDER asks for the unknown column code 112"},
      {{0}, "", "ORDER asks for the unknown column code 0"},
      {{79}, "NONE", "NONE.TRM was not found"},
      {{75}, "SHORT", "SHORT.TRM lacks a rate for age 51"}};
  for (const auto& [codes, rates, problem] : cases) {
    Set(codes, {{78, rates}});
    EXPECT_THAT(files.problem().value_or(""), HasSubstr(problem));
  }
  Set({75}, {{77, "10"}, {78, "SHORT"}});
  EXPECT_THAT(files.problem().value_or(""), HasSubstr("lacks a rate for age 55"));
}

TEST_F(SetupGraphTest, RowList) {
  // Age 65 is year 21 when the issue age 45 belongs to year 1; with an age offset of 0, further
  // down, it is year 20.
  EXPECT_THAT(Years("A65", "A67", ""), ElementsAre(21, 22, 23));
  EXPECT_THAT(Years("Y0", "0", "25"), ElementsAre(1, 26, 51));
  // The steps are counted from the number given, though it lies far beyond the table: 999999970
  // less a multiple of ten comes to 50, the first year within the 55 rows.
  EXPECT_THAT(Years("999999970", "Y30", "-10"), ElementsAre(50, 40, 30));
  EXPECT_THAT(Years("9", "3", "1"), ElementsAre());
  settings.age_offset = 0;
  EXPECT_THAT(Years("A65", "20.5", ""), ElementsAre(20));

  screen_code = kScreenCharacters;
  EXPECT_EQ(Years("1", "21", "1").size(), 21);
  // On a character screen 21 rows still fit, but 22 are thinned to every other year, 1 to 21,
  // which makes 11.
  EXPECT_EQ(Years("1", "22", "1").size(), 11);
  data.illustrations[0].rows = 25;
  // Years 20 to 25 are thinned as well, so it is not the number of rows alone that decides.
  EXPECT_THAT(Years("20", "26", "1"), ElementsAre(20, 22, 24));
}

TEST_F(SetupGraphTest, LayoutItems) {
  const GraphSetup plain =
      Set({2}, {{5, "Right"}, {25, "_____"}, {70, "7"}, {71, "90"}, {81, "9"}});
  const View& first = plain.opening_view;
  EXPECT_EQ(
      std::tie(first.three_d, first.tilt, first.rotation, first.scale_left, first.scale_right),
      std::tuple(true, 0.25f, 0.5f, true, false));
  EXPECT_EQ(std::tie(plain.titles[0], plain.scale_max_specified, plain.axis_label_offset),
            std::tuple("", 0, 1));
  EXPECT_THAT(plain.series[0].legend, ElementsAre("Annual", "Premium"));

  const GraphSetup own = Set({2, 9}, {{6, "SPECIFIED"},
                                      {8, "SPECIFIED"},
                                      {27, "YES"},
                                      {35, "3"},
                                      {42, "4"},
                                      {47, "30"},
                                      {53, "Twelve chars"},
                                      {70, "6"},
                                      {81, "9"},
                                      {83, "N"},
                                      {84, "D"}});
  const View& view = own.opening_view;
  EXPECT_EQ(std::tie(view.tilt, view.legend_style, view.scale_left, view.scale_right),
            std::tuple(0.35f, 2, false, false));
  // The label of a year is the year plus the issue age less the offset, so the offset here is -45:
  // 1 + 45 + 45 = 91.
  EXPECT_EQ(1 + own.issue_age - own.axis_label_offset, 91) << "year 1 is this year";
  EXPECT_EQ(std::tie(own.scale_max_specified, own.slice_offset_max), std::tuple(9, 16));
  const Series& second = own.series[1];
  EXPECT_EQ(std::tie(second.colour, second.palette_index, second.pattern, second.slice_offset),
            std::tuple(14, 3, 4, 2));
  EXPECT_THAT(second.legend, ElementsAre("", "Twelve chars"));
}

TEST_F(SetupGraphTest, NotesAndLabelsComeFromFilesThatMayBeMissing) {
  pc.PutFile("GENERAL.HD", "general");
  // The comma inside the quotes belongs to the second label. The file has no third one, so that
  // row's label is empty.
  pc.PutFile("LABELS", "one,\"t,wo\"\r\n");
  // A file that cannot be found costs a warning and no more, and the head note still reads
  // "general". A name made of underscores counts as none and brings no warning.
  const GraphSetup setup = Set({2}, {{6, "SPECIFIED"},
                                     {84, "F"},
                                     {24, "labels"},
                                     {30, "YES"},
                                     {73, "gone.hd"},
                                     {74, "____"},
                                     {75, "GENERAL.HD"}});
  EXPECT_THAT(files.warnings(), ElementsAre("WARNING: GONE.HD not found, press any key."));
  EXPECT_EQ(std::tie(setup.head_note, setup.tail_note, *setup.cover_note),
            std::tuple("general", "", "general"));
  EXPECT_EQ(std::tie(setup.rows[1].label, setup.rows[2].label), std::tuple("t,wo", ""));
}

TEST_F(SetupGraphTest, TilesAndPageStyle) {
  using enum PageStyle;
  using enum PrintMode;
  // The print mode, the printer, the screen and the page letter, and what comes of them.
  const std::tuple<PrintMode, int, int, const char*, bool, PageStyle> cases[] = {
      {kEnhanced, 7, 6, "H", false, kHalf}, {kEnhanced, 2, 6, "F", true, kFull},
      {kEnhanced, 2, 3, "H", false, kHalf}, {kPlain, 3, 4, "H", true, kHalf},
      {kPlain, 3, 1, "F", false, kFull},    {kEnhanced, 5, 1, "2", true, kTwoToAPage},
      {kColour, 9, 7, "H", true, kHalf},    {kColour, 6, 7, "H", false, kHalf},
      {kEnhanced, 6, 3, "", true, kFull},   {kEnhanced, 6, 1, "F", false, kHalf},
      {kEnhanced, 3, 9, "H", false, kHalf}};
  // Used when item 7 is empty, as in the case of printer 6 with screen 3. An "F" in item 7 is not
  // always granted: printer 6 with screen 1 gives kHalf.
  settings.page_style_letter = 'F';
  for (const auto& [mode, printer, screen, letter, tiles, style] : cases) {
    std::tie(settings.print_mode, settings.devices.printer_code, screen_code) =
        std::tie(mode, printer, screen);
    const GraphSetup setup = Set({2}, {{7, letter}});
    EXPECT_EQ(std::tie(setup.tile_mode_saved, setup.page_style), std::tie(tiles, style))
        << static_cast<char>(mode) << printer << ' ' << screen;
  }
}

}  // namespace
}  // namespace zarpo::charts
