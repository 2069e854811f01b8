// The files in LS through which the proposal printer hands a graph to the graph program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarpo {

constexpr std::string_view kGraphRequestFile = "CHARTPR.TXT";
constexpr std::string_view kBridgeFile = "BRIDGE.";
constexpr std::string_view kDeviceFile = "COLSTAT.GRA";
constexpr std::string_view kDefinitionDirectoryFile = "DRIVE.GRA";

enum class RequestMode { kShowReport = 1, kPrintReport, kShowGraph, kPrintGraph };

struct GraphRequest {
  RequestMode mode = RequestMode::kShowGraph;
  int graph_number = 1;
  std::string return_command;
  // Without codes, the values come from the bridge file and the graph from a report definition.
  std::optional<std::vector<int>> codes;
  bool operator==(const GraphRequest&) const = default;
};

std::string EncodeGraphRequest(const GraphRequest& request);

// Nothing when the text is cut short, or its mode or its count of codes is impossible.
std::optional<GraphRequest> DecodeGraphRequest(std::string_view text);

struct ReportDefinition {
  std::vector<int> codes;          // One column code for each series.
  std::vector<std::string> items;  // Item 1 comes first.
  bool operator==(const ReportDefinition&) const = default;
};

// The item, counted from 1, that names the first row of the graph.
constexpr int kFirstRowItem = 31;

std::string EncodeReportDefinition(const ReportDefinition& definition);

// Nothing when a count is negative or the text holds less than its counts announce.
std::optional<ReportDefinition> DecodeReportDefinition(std::string_view text);

// From the text of DRIVE.GRA: the directory of the definitions with a backslash behind, or nothing
// at all when they lie in the current one.
std::string DefinitionDirectory(std::string_view text);

std::string ReportDefinitionPath(std::string_view directory, int number);

// The 16-bit records of COLSTAT.GRA, counted from 1.
enum class DeviceRecord { kScreenCode = 3, kPrinterCode = 4, kExitMode = 8 };

// Nothing when the file is too short.
std::optional<int> ReadDeviceRecord(std::string_view bytes, DeviceRecord record);

// The file with one record changed. One that is too short is lengthened with zeros.
std::string WithDeviceRecord(std::string bytes, DeviceRecord record, int value);

}  // namespace zarpo
