// The graphs that the agent pages through. The first is for universal life to start on, and the
// last for term insurance, which has nothing but premiums and a death benefit.
#include "common/graph_hand_off.h"
#include "sample/formats/graph_files.h"
#include "sample/installation/installation.h"

namespace zarpo::sample {
namespace {

using namespace charts::item;

// Column codes.
constexpr int kPremium = 2, kTotalPremiums = 5, kGuaranteedValue = 9, kCashValue = 15;
// The codes are also the keys of the legends that AddGraphSettings writes, where 17 reads "Return
// on Surrender". A code added here needs a legend there too.
constexpr int kValueIncrease = 16, kSurrenderReturn = 17, kDeathBenefit = 21, kDeathReturn = 23;
// The legend of 52 has an empty first line, which the definition supplies. Both graphs that show
// kFund therefore set a name in kAccumulation1: "Savings" gives "Savings Balance".
constexpr int kGainAtDeath = 24, kFund = 52, kTotalTermCost = 76;
constexpr int kGuaranteedBenefit = 85, kAccountValue = 86;

// What every graph has unless it says otherwise.
std::string Graph(const std::vector<int>& codes, NumberedItems items) {
  // insert adds only the keys that are missing, so what a graph brings wins over the defaults. The
  // first graph keeps its own "3-D", "Y40" and "3", and gains "Y1" as its first row. Assigning the
  // values here would overwrite such choices.
  items.insert({{kDimensions, "2-D"},
                {kGridH, "D"},
                {kLegendPos, "B"},
                {kFirstRow, "Y1"},
                {kLastRow, "Y30"},
                {kRowStep, "1"},
                {kTilt, "2"},
                {kRotation, "20"},
                {kBarWidth, "60"},
                {kOwnNotes, "YES"},
                {kTailNote, "GENERAL.FT"}});
  return DefinitionFile(codes, items);
}

// The place in this list decides the number of the definition file: the first graph gets 1 and the
// last 10, and inserting one renumbers those behind it. Graph() has no default for the titles or
// the graph type, so each entry brings them itself.
std::vector<std::string> Graphs() {
  // Where a step is larger than 1, the range is a whole number of steps, so the last row is met
  // exactly: 1 to 40 by 3 makes 14 rows, 5 to 25 by 10 makes 5, 15 and 25, and 2 to 30 by 2 makes
  // 15, with the 30 taken from the defaults.
  return {
      Graph({kDeathBenefit, kCashValue, kTotalPremiums},
            {{kTitle1, "Protection and Savings"},
             {kTitle2, "What you pay, what you can draw, and what your family receives"},
             {kGraphType, "B"},
             {kDimensions, "3-D"},
             {kLastRow, "Y40"},
             {kRowStep, "3"}}),

      Graph({kDeathBenefit, kGuaranteedBenefit, kCashValue, kGuaranteedValue},
            {{kTitle1, "Current and Guaranteed Values"},
             {kTitle2, "At today's rates, and at the worst that the policy allows"},
             {kGraphType, "L"},
             {kGridV, "D"},
             {kLastRow, "A99"}}),

      Graph({kAccountValue, kCashValue, kGuaranteedValue},
            {{kTitle1, "How Your Account Grows"},
             {kTitle2, "The account, and what is left of it after the surrender charge"},
             {kGraphType, "A"},
             {kLegendPos, "L"},
             {kLastRow, "Y20"}}),

      Graph({kValueIncrease, kPremium}, {{kTitle1, "Yearly Growth and Premium"},
                                         {kTitle2, "Each year's increase in the cash value"},
                                         {kGraphType, "H"},
                                         {kDimensions, "3-D"},
                                         {kLastRow, "Y20"}}),

      Graph({kDeathBenefit, kCashValue, kTotalPremiums},
            {{kTitle1, "Your Policy at a Glance"},
             {kTitle2, "Premiums, cash value and death benefit"},
             {kGraphType, "M"},
             {kMixedKinds, "Line"},
             {kMixedKinds + 1, "Area"},
             {kMixedKinds + 2, "Bar"}}),

      Graph({kTotalPremiums, kGainAtDeath}, {{kTitle1, "Who Pays the Death Benefit"},
                                             {kTitle2, "Your premiums, and what the policy adds"},
                                             {kGraphType, "P"},
                                             {kFirstRow, "Y5"},
                                             {kLastRow, "Y25"},
                                             {kRowStep, "10"},
                                             {kSliceOffsets, "20"}}),

      Graph({kDeathReturn, kSurrenderReturn},
            {{kTitle1, "Rate of Return"},
             {kTitle2, "What the premiums would have to earn elsewhere, after tax"},
             {kGraphType, "L"},
             {kFirstRow, "Y10"},
             {kLastRow, "Y40"}}),

      Graph({kCashValue, kFund}, {{kTitle1, "The Policy and a Savings Account"},
                                  {kTitle2, "The same deposits in a taxable account"},
                                  {kGraphType, "O"},
                                  {kFirstRow, "Y2"},
                                  {kRowStep, "2"},
                                  {kAccumulation1, "Savings"},
                                  {kAccumulation1 + 1, "5"},
                                  {kAccumulation1 + 2, "28"},
                                  {kAccumulation1 + 3, "1"},
                                  {kHeadNote, "SAVINGS.HD"}}),

      Graph({kCashValue, kFund, kTotalTermCost},
            {{kTitle1, "Buy Term and Invest the Rest?"},
             {kTitle2, "The same outlay for term insurance and a side fund"},
             {kGraphType, "A"},
             {kDimensions, "3-D"},
             {kAccumulation1, "Side Fund"},
             {kAccumulation1 + 1, "6"},
             {kAccumulation1 + 2, "28"},
             {kAccumulation1 + 3, "Term"},
             {kTermRates, "YEARLY"},
             {kTermPeriod, "1"},
             {kTermFee, "60"},
             {kHeadNote, "TERM.HD"}}),

      Graph({kDeathBenefit, kTotalPremiums}, {{kTitle1, "Protection and Its Cost"},
                                              {kTitle2, "The death benefit and all premiums paid"},
                                              {kGraphType, "B"},
                                              {kLastRow, "Y20"}}),
  };
}

}  // namespace

// Entries already in files under these paths are replaced, and the others stay as they are.
void AddGraphDefinitions(Installation& files) {
  int number = 0;
  for (const std::string& graph : Graphs()) {
    // Counting up before the use makes the numbers start at 1.
    files[ReportDefinitionPath("C/ZARPO/LS/", ++number)] = graph;
  }
  // Only after the loop does number hold the count of graphs, 10 for the present list, so this
  // file has to be made last.
  files["C/ZARPO/LS/REPORT.CNT"] = ReportCountFile(number);
}

}  // namespace zarpo::sample
