/*
 * Gathers what a run needs before its first graph. ReadStartupFiles drives it, and the request
 * picks the branch: one that brings its own codes takes its texts from the request items file, and
 * any other is answered from a stored report definition and the bridge file. Every file goes
 * through the same DataFiles, and reading carries on past a bad one, so the caller checks for
 * problems once, at the end.
 */
#include "charts/data/startup_files.h"

#include "common/bytes.h"
#include "common/items.h"

namespace zarpo::charts {
namespace {

constexpr std::string_view kSettingsFile = "GLOBAL.PFG", kColourFile = "COLOR.TXT";
constexpr std::string_view kRequestItemsFile = "GLOBAL.GRA", kReportCountFile = "REPORT.CNT";
constexpr std::string_view kCompareFiles[] = {"FILE123.TMP", "FILE456.TMP"};

std::optional<int> DecodeReportCount(std::string_view bytes) {
  ByteReader in(bytes);
  const int count = in.I16();
  if (!in.ok()) return {};
  return count;
}

std::optional<std::vector<std::string>> DecodeRequestItems(std::string_view text) {
  ItemReader in(text);
  const int count = in.Integer();
  std::vector<std::string> items;
  while (std::ssize(items) < count && in.ok()) items.push_back(in.Text());
  // A negative count never enters the loop and would otherwise pass for an empty list. When a read
  // fails before the count is reached, the result is nothing, not a shorter list.
  if (count < 0 || !in.ok()) return {};
  return items;
}

// For a request that brings its own codes.
GraphOrder ReadRequestedOrder(const std::vector<int>& codes, DataFiles& files) {
  GraphOrder order{std::string(kGraphRequestFile), codes};
  order.definition.Overlay(files.Load(kRequestItemsFile, DecodeRequestItems));
  return order;
}

ChartData ReadComparison(DataFiles& files) {
  ChartData data;
  for (const int which : {0, 1}) {
    const std::string_view path = kCompareFiles[which];
    if (!ReadCompareFile(files.Read(path), which, data)) files.Refuse(path);
  }
  return data;
}

}  // namespace

Startup ReadStartupFiles(DataFiles& files) {
  Startup startup{.request = files.Load(kGraphRequestFile, DecodeGraphRequest),
                  .settings = files.Load(kSettingsFile, DecodeSettings)};
  Settings& settings = startup.settings;
  settings.text_colours = files.Load(kColourFile, DecodeTextColours);
  settings.devices = files.Load(kDeviceFile, DecodeDevices);
  startup.screen_code = CorrectScreenCode(settings.devices.screen_code, InstalledAdapter());
  if (!IsScreenCode(startup.screen_code)) files.Refuse(kDeviceFile, "names an unknown screen");

  ReportShelf& reports = startup.reports;
  reports.directory = DefinitionDirectory(files.Read(kDefinitionDirectoryFile));
  if (const GraphRequest& request = startup.request; request.codes) {
    startup.first_order = ReadRequestedOrder(*request.codes, files);
    if (settings.devices.compare_mode) startup.data = ReadComparison(files);
  } else {
    startup.data = files.Load(kBridgeFile, ReadBridgeFile);
    startup.first_order = ReadReportDefinition(reports, request.graph_number, {}, files);
  }
  // The directory and the name are joined as they are, so the directory has to bring its own
  // separator.
  reports.count = files.Load(reports.directory + std::string(kReportCountFile), DecodeReportCount);
  return startup;
}

GraphOrder ReadReportDefinition(const ReportShelf& reports, int number, GraphDefinition earlier,
                                DataFiles& files) {
  const std::string path = ReportDefinitionPath(reports.directory, number);
  const ReportDefinition stored = files.Load(path, DecodeReportDefinition);
  // `earlier` was passed by value, so a caller that did not move its definition in still has it
  // unchanged.
  earlier.Overlay(stored.items);
  return {path, stored.codes, std::move(earlier)};
}

}  // namespace zarpo::charts
