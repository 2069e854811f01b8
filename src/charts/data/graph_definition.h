// The numbered texts that describe a graph.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zarpo::charts {

// The numbers of the items. Where there is one for each series, this is that of the first.
namespace item {
constexpr int kDimensions = 1, kGraphType = 2, kGridH = 3, kGridV = 4, kLegendPos = 5;
constexpr int kOwnScale = 6, kPageStyle = 7, kOwnColours = 8, kMixedKinds = 9;
// Two groups of four: legend, rate, tax and source.
constexpr int kAccumulation1 = 16, kAccumulation2 = 20;
constexpr int kLabelFile = 24, kTitle1 = 25, kTitle2 = 26, kOwnLegends = 27;
constexpr int kFooter1 = 28, kFooter2 = 29, kOwnNotes = 30;
constexpr int kFirstRow = 31, kLastRow = 32, kRowStep = 33;
constexpr int kColours = 34, kSliceOffsets = 41, kValueLabels = 48;
constexpr int kLegends = 50;  // Two for each series.
constexpr int kClient = 64, kIssueAge = 65, kAgent = 66;
constexpr int kLoanAmount = 67, kLoanRate = 68, kLoanYears = 69;
constexpr int kTilt = 70, kRotation = 71, kBarWidth = 72;
constexpr int kHeadNote = 73, kTailNote = 74, kCoverNote = 75;
constexpr int kTermFee = 76, kTermPeriod = 77, kTermRates = 78, kFaceAmount = 79;
constexpr int kScaleMin = 80, kScaleMax = 81, kScaleSide = 83;
constexpr int kRowLabelKind = 84, kRowLabelCaption = 85;
}  // namespace item

class GraphDefinition {
 public:
  static constexpr int kItemCount = 110;

  // Takes the items from item 1 on, as many as there is room for, and keeps those behind them.
  void Overlay(const std::vector<std::string>& items);

  void Set(int number, std::string text) { items_[number - 1] = std::move(text); }

  // An item that does not exist is empty, reads as 0, and has a NUL for its letter.
  std::string_view Text(int number) const;
  char Letter(int number) const;
  float Number(int number) const;
  int Integer(int number) const;

 private:
  std::array<std::string, kItemCount> items_;
};

}  // namespace zarpo::charts
