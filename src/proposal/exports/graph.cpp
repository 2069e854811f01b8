/*
 * Hands a proposal's values to the separate graph program and starts it in place of this one.
 * StartGraph moves to the graph directory, HandOver writes the files that the program reads there,
 * and only then is the program started. BridgeFile makes the text with the values, which the
 * caller passes in through the order. A return from StartGraph means that the graph did not start,
 * so its result is a problem and not an optional one.
 */
#include "proposal/exports/graph.h"

#include <algorithm>

#include "common/items.h"
#include "common/numbers.h"
#include "platform/drives.h"
#include "platform/program.h"

namespace zarpo::proposal {
namespace {

constexpr std::string_view kGraphDirectory = "LS", kGraphProgram = "CHARTPR";
constexpr std::string_view kReturnCommand = "\\ZARPO,KZPRINT";
constexpr int kMaxBridgeColumns = 12, kLastBridgeAge = 100;

// The graph program numbers the printers in its own way.
int PrinterCode(PrinterType type) {
  // Indexed by the printer type less 1, so type 3 takes the third code, 2. Types 7 to 9 have no
  // entry and give 0, as does type 0, whose index wraps round to a huge number.
  constexpr int kCodes[] = {6, 9, 2, 2, 3, 7};
  const auto index = static_cast<std::size_t>(type) - 1;
  return index < std::size(kCodes) ? kCodes[index] : 0;
}

MaybeProblem SetPrinterCode(PrinterType type) {
  // The whole file is read because only the printer code is replaced in it. If the file does not
  // exist, the record is added to empty contents.
  const FileContents file = ReadFile(kDeviceFile);
  // The other records must not be lost to a file that is there but cannot be read.
  if (!file && file.error != DosError::kNotFound) {
    return FileProblem{kCannotRead, std::string(kDeviceFile)};
  }
  return SaveFile(kDeviceFile,
                  WithDeviceRecord(file.bytes, DeviceRecord::kPrinterCode, PrinterCode(type)));
}

MaybeProblem SetFirstRow(int graph_number, int first_year) {
  auto directory = LoadFile(kDefinitionDirectoryFile, [](std::string_view text) {
    return std::optional(DefinitionDirectory(text));
  });
  if (!directory) return directory.problem();
  const std::string path = ReportDefinitionPath(*directory, graph_number);
  auto definition = LoadFile(path, DecodeReportDefinition);
  if (!definition) return definition.problem();
  // Items are numbered from 1. A definition too short to have this item is saved without a first
  // row; otherwise a first year of 5 is stored as "Y5".
  if (std::ssize(definition->items) >= kFirstRowItem) {
    definition->items[kFirstRowItem - 1] = Format("Y%d", first_year);
  }
  return SaveFile(path, EncodeReportDefinition(*definition));
}

// Each step runs only if those before it succeeded, so the first problem is the one returned. The
// current directory must already be the graph directory.
FileProblem HandOver(const GraphOrder& order) {
  const GraphRequest request{order.mode, order.graph_number, std::string(kReturnCommand)};
  MaybeProblem problem = WriteWorkFile(kGraphRequestFile, EncodeGraphRequest(request));
  if (!problem) problem = SetPrinterCode(order.printer);
  if (!problem) problem = WriteWorkFile(kBridgeFile, order.bridge_file);
  if (!problem) problem = SetFirstRow(order.graph_number, order.first_year);
  if (problem) return *problem;
  (void)ReplaceProgram(kGraphProgram);
  // Reached only when the program could not be replaced, since a successful start does not come
  // back here.
  return {"CANNOT START", std::string(kGraphProgram) + ".EXE"};
}

}  // namespace

std::string BridgeFile(const ValueTable& table, const ClientName& client, std::string_view product,
                       const AgentRecord& agent) {
  const int columns = std::min(table.column_count(), kMaxBridgeColumns);
  // One row for each year up to age 100: an issue age of 40 gives 60 rows.
  const int rows = kLastBridgeAge - table.issue_age;
  // Drops the first character, the blank that the name cells hold in front. TrimField makes sure
  // there is one, as substr(1) would throw on an empty string.
  const std::string client_name =
      TrimField(client.first).substr(1) + ' ' + TrimField(client.last).substr(1);
  const std::string agent_name = TrimField(agent.first_name) + ' ' + TrimField(agent.last_name);
  const std::string none = Quoted("");
  std::string file = ListedLine({none, NumberText(columns), NumberText(rows), Quoted(client_name),
                                 NumberText(table.issue_age), Quoted(product), none,
                                 Quoted(agent_name), none, none, none, none});
  for (int year = 1; year <= rows; ++year) {
    // Columns beyond the twelfth are left out, in agreement with the count in the first line.
    for (int column = 0; column < columns; ++column) {
      if (column > 0) file += ',';
      file += PrintedValue(table.columns[column].values[year]);
    }
    file += kLineEnd;
  }
  return file;
}

FileProblem StartGraph(const GraphOrder& order) {
  // Remembered before the move, so that after a failure the program carries on in its own
  // directory.
  const std::string home = CurrentDirectory();
  if (Failed(ChangeDirectory(kGraphDirectory))) {
    return {"CANNOT FIND DIRECTORY", std::string(kGraphDirectory)};
  }
  FileProblem problem = HandOver(order);
  (void)ChangeDirectory(home);
  // The agent knows files by their path from the installation.
  if (!problem.file.starts_with('\\') && Slice(problem.file, 1, 1) != ":") {
    // A bare name such as "X.DAT" becomes "LS\X.DAT", while a path that starts with a backslash or
    // a drive is left alone.
    problem.file.insert(0, std::string(kGraphDirectory) + '\\');
  }
  return problem;
}

}  // namespace zarpo::proposal
