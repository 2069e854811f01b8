// The graph program's settings, its legends and its term rates.
#include "charts/data/printer_code.h"
#include "sample/formats/graph_files.h"
#include "sample/installation/installation.h"
#include "sample/installation/mortality.h"

namespace zarpo::sample {
namespace {

std::string Settings() {
  return GraphSettingsFile({
      {5, "LPT1:"},
      {6, "1"},    // Copies.
      {7, "H"},    // A graph takes half a page.
      {8, "S"},    // Standard printing, which every printer can do.
      {12, "NO"},  // A year is labelled with the age at its start.

      {44, "Quorvelandine Insurance Company"},
      {45, "400 Meridian Avenue, Suite 210"},
      {46, "Springfield, IL 62701"},
      {47, "FOOTNOTES"},  // Prints the three lines above.

      {48, "1"},  // The first title on paper: font,
      {50, "M"},  // size
      {52, "0"},  // and colour.
      {49, "2"},  // The second one is plain text.
      {51, "P"},
      {53, "0"},
      {54, "C"},  // Both are centred.

      {55, "B"},  // The title and the hint on the keys take turns.
      {56, "A"},  // The axis shows ages.
      {57, "Age"},
      {59, "15"},  // The frame,
      {60, "8"},   // the background and the left wall,
      {61, "7"},   // the floor
      {62, "8"},   // and the right wall.
  });
}

// The products deliver these columns: 1 premium outlay, 2 withdrawals and loans, 3 guaranteed and
// 4 current cash surrender value, 5 current and 6 guaranteed death benefit, 7 account value.
std::string Legends() {
  // clang-format off
  return LegendFile({
      {2, {"Premium", "Outlay"}},        {3, {"Withdrawals", "and Loans"}},
      {4, {"Premium", "Outlay"}},        {5, {"Total", "Premiums"}},
      {6, {"Total", "Withdrawn"}},       {7, {"Side", "Fund"}},

      {9, {"Guaranteed", "Cash Value"}}, {10, {"Guaranteed", "Increase"}},
      {11, {"Guaranteed", "Return"}},    {12, {"Guaranteed", "Gain"}},
      {13, {"Guaranteed", "Yearly Gain"}},

      {15, {"Current", "Cash Value"}},   {16, {"Cash Value", "Increase"}},
      {17, {"Return on", "Surrender"}},  {18, {"Gain on", "Surrender"}},
      {19, {"Yearly", "Gain"}},

      {21, {"Death", "Benefit"}},        {22, {"Benefit", "Increase"}},
      {23, {"Return", "at Death"}},      {24, {"Gain", "at Death"}},

      // The definition supplies the first line of these.
      {52, {"", "Balance"}},             {53, {"", "Increase"}},
      {54, {"", "Interest"}},            {55, {"", "Tax"}},
      {56, {"", "Difference"}},          {57, {"", "Return"}},
      {58, {"", "Yearly Gain"}},

      {68, {"Loan", "Interest"}},        {69, {"Principal", "Repaid"}},
      {70, {"Loan", "Payments"}},        {71, {"Loan Cost", "After Tax"}},
      {72, {"Loan", "Balance"}},         {73, {"Interest", "to Come"}},

      {75, {"Term", "Premium"}},         {76, {"Total Term", "Premiums"}},
      {77, {"Term Face", "Amount"}},     {78, {"Term Gain", "at Death"}},

      {85, {"Guaranteed", "Benefit"}},   {86, {"Account", "Value"}},
  });
  // clang-format on
}

// Yearly renewable term, at a quarter above the cost of the claims.
std::string TermRates() {
  std::vector<double> rates;
  for (int age = 1; age < charts::kLastYear; ++age) rates.push_back(1250 * MortalityRate(age));
  return TermRateFile(rates);
}

}  // namespace

void AddGraphSettings(Installation& files) {
  files["C/ZARPO/LS/GLOBAL.PFG"] = Settings();
  files["C/ZARPO/LS/COLSTAT.GRA"] = DeviceFile(charts::kScreenVga, charts::kPrinterLaser);
  files["C/ZARPO/LS/DESCRIBE.TXT"] = Legends();
  files["C/ZARPO/LS/YEARLY.TRM"] = TermRates();
}

}  // namespace zarpo::sample
