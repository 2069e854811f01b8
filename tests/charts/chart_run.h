// A PC that stands in an LS directory with small, plain files, for whole runs of CHARTPR.
//
//   ChartRun run;
//   run.Define(1, {kPremiums, kCashValue}, {{charts::item::kGraphType, "L"}});
//   run.Begin(RequestMode::kShowGraph);
//   run.Press("F5");
#pragma once

#include "common/graph_hand_off.h"
#include "sample/formats/graph_files.h"
#include "tests/support/pc.h"

namespace zarpo::test {

// The codes of the columns that the bridge file starts with. In year y they hold 1000, 900 y and
// 50000, for Pat Doe, who is 40.
constexpr int kPremiums = 2, kCashValue = 15, kDeathBenefit = 21;

// It starts with a VGA screen, a laser printer, plain headings, no notes and no return command.
// Definition 1, titled "First", shows the three columns for ten years as flat bars.
class ChartRun : public Pc {
 public:
  explicit ChartRun(Adapter adapter = Adapter::kVga);

  // A file of the LS directory.
  void PutFile(std::string_view name, std::string_view bytes) const;

  // An item of GLOBAL.PFG, and a record of COLSTAT.GRA.
  void SetSetting(int item, std::string text);
  void SetDevice(DeviceRecord record, int value) const;

  // Writes a definition, and counts it. Unless the items say otherwise it is flat, for ten years.
  void Define(int number, const std::vector<int>& codes, sample::NumberedItems items = {});

  // Writes the bridge file with five columns, for the years up to age 100.
  void SetValues(int issue_age, const std::function<double(int column, int year)>& value_of,
                 bool automatic = false) const;

  // Writes the request and starts the program.
  void Begin(RequestMode mode, int graph_number = 1, std::string return_command = "");

 private:
  sample::NumberedItems settings_;
  int definitions_ = 0;
};

}  // namespace zarpo::test
