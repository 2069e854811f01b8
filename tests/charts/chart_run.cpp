/*
 * Writes the set of files that a chart run reads, and starts the program on them. The constructor
 * lays down a complete default set, and later calls replace single files, so a test states just
 * what differs. Settings and the highest definition number are kept in the object, because their
 * files are rewritten whole at every change.
 */
#include "tests/charts/chart_run.h"

#include "charts/data/printer_code.h"
#include "common/numbers.h"
#include "common/text.h"
#include "platform/drives.h"

namespace zarpo::test {
namespace {

constexpr int kColumns = 5;

// Columns count from 1. The fourth grows by 900 a year, so year 10 holds 9000.
double PlainValue(int column, int year) {
  const double values[kColumns] = {1000, 0, 0, 900.0 * year, 50000};
  return values[column - 1];
}

}  // namespace

ChartRun::ChartRun(Adapter adapter) : Pc(adapter) {
  PutFile("COLOR.TXT", "COLOR,3,0,0,1,7,14,0,0,0,0,0,0,4,0,0,15\r\n");
  PutFile(kDeviceFile, sample::DeviceFile(charts::kScreenVga, charts::kPrinterLaser));
  PutFile(kDefinitionDirectoryFile, "\"\"\r\n");
  PutFile("DESCRIBE.TXT", sample::LegendFile({{kPremiums, {"Annual", "Premium"}},
                                              {kCashValue, {"Cash", "Value"}},
                                              {kDeathBenefit, {"Death", "Benefit"}}}));
  // Must be filled before the SetSetting call below, which writes all settings to the file.
  settings_ = {{54, "C"}, {55, "T"}, {57, "Age"}, {60, "8"}, {61, "7"}, {62, "8"}};
  SetSetting(59, "15");
  SetValues(40, PlainValue);
  Define(1, {kPremiums, kCashValue, kDeathBenefit}, {{charts::item::kTitle1, "First"}});
  EXPECT_FALSE(Failed(ChangeDirectory("LS")));
}

void ChartRun::PutFile(std::string_view name, std::string_view bytes) const {
  // A name that ends in a dot, for want of an extension, is stored without it.
  Put("LS\\" + std::string(TrimRight(name, ".")), bytes);
}

void ChartRun::SetSetting(int item, std::string text) {
  settings_[item] = std::move(text);
  PutFile("GLOBAL.PFG", sample::GraphSettingsFile(settings_));
}

void ChartRun::SetDevice(DeviceRecord record, int value) const {
  // Starts from the file as it stands, so records set earlier are kept.
  PutFile(kDeviceFile, WithDeviceRecord(Get("LS\\COLSTAT.GRA"), record, value));
}

void ChartRun::Define(int number, const std::vector<int>& codes, sample::NumberedItems items) {
  // Insert leaves existing keys alone, so the caller's items win over these defaults.
  items.insert({{charts::item::kDimensions, "2-D"}, {charts::item::kLastRow, "10"}});
  PutFile(ReportDefinitionPath("", number), sample::DefinitionFile(codes, items));
  // Writing a lower number again must not reduce the count.
  definitions_ = std::max(definitions_, number);
  PutFile("REPORT.CNT", sample::ReportCountFile(definitions_));
}

void ChartRun::SetValues(int issue_age, const std::function<double(int, int)>& value_of,
                         bool automatic) const {
  const int years = charts::kLastYear - issue_age;
  std::string text = Format(R"("",%d,%d,"Pat Doe",%d,"LIFE","Plan B","Sam Roe","","%s","","")",
                            kColumns, years, issue_age, automatic ? "YES" : "");
  for (int year = 1; year <= years; ++year) {
    for (int column = 1; column <= kColumns; ++column) {
      // The line end comes before the first value of a year, so it also closes the heading line,
      // and the last row is closed after the loops.
      text.append(column == 1 ? kLineEnd : ",").append(PrintedValue(value_of(column, year)));
    }
  }
  PutFile(kBridgeFile, text.append(kLineEnd));
}

void ChartRun::Begin(RequestMode mode, int graph_number, std::string return_command) {
  PutFile(kGraphRequestFile, EncodeGraphRequest({mode, graph_number, std::move(return_command)}));
  StartProgram("CHARTPR.EXE");
}

}  // namespace zarpo::test
