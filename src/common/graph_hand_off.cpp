/*
 * Converts graph requests, report definitions and device records to and from the contents of their
 * files. The first two are lists of items, which must be read in the order they were written;
 * device records are 16-bit integers at fixed places. Decoders read first and check the reader's
 * ok() afterwards, and give an empty optional for malformed input.
 */
#include "common/graph_hand_off.h"

#include "common/bytes.h"
#include "common/items.h"
#include "common/numbers.h"
#include "common/text.h"

namespace zarpo {
namespace {

// In place of a request's count of codes.
constexpr int kBridgeMode = -2;

constexpr std::size_t kDeviceRecordSize = 2;

// Records are numbered from 1, so record 3 starts at byte 4.
std::size_t OffsetOf(DeviceRecord record) {
  return kDeviceRecordSize * (static_cast<std::size_t>(record) - 1);
}

// The check of ok() ends the loop when a file promises more codes than it holds. A negative count
// reads none, and callers must refuse it themselves.
std::vector<int> ReadCodes(ItemReader& in, int count) {
  std::vector<int> codes;
  while (std::ssize(codes) < count && in.ok()) codes.push_back(in.Integer());
  return codes;
}

}  // namespace

std::string EncodeGraphRequest(const GraphRequest& request) {
  // A request without a list writes -2 as its count, while an empty list writes 0, so the two stay
  // distinct.
  std::string codes = NumberText(request.codes ? std::ssize(*request.codes) : kBridgeMode);
  for (const int code : request.codes.value_or(std::vector<int>())) codes += ',' + NumberText(code);
  return ListedLine({NumberText(static_cast<int>(request.mode)), NumberText(request.graph_number),
                     Quoted(request.return_command), codes});
}

std::optional<GraphRequest> DecodeGraphRequest(std::string_view text) {
  ItemReader in(text);
  // Braces evaluate their items from left to right, which keeps these reads in file order.
  // Arguments of a plain function call would not promise that.
  GraphRequest request{static_cast<RequestMode>(in.Integer()), in.Integer(), in.Text()};
  if (request.mode < RequestMode::kShowReport || request.mode > RequestMode::kPrintGraph) return {};
  // The bridge count leaves codes unset; any other negative count is refused.
  if (const int count = in.Integer(); count != kBridgeMode) {
    if (count < 0) return {};
    request.codes = ReadCodes(in, count);
  }
  if (!in.ok()) return {};
  return request;
}

std::string EncodeReportDefinition(const ReportDefinition& definition) {
  std::string text = ListedLine(
      {std::to_string(definition.codes.size()), std::to_string(definition.items.size())});
  for (const int code : definition.codes) text += PrintedValue(code) + ',';
  for (const std::string& item : definition.items) text += Quoted(item) + ',';
  return text;
}

std::optional<ReportDefinition> DecodeReportDefinition(std::string_view text) {
  ItemReader in(text);
  const int code_count = in.Integer(), item_count = in.Integer();
  ReportDefinition definition{.codes = ReadCodes(in, code_count)};
  while (std::ssize(definition.items) < item_count && in.ok()) {
    definition.items.push_back(in.Text());
  }
  // Negative counts pass through both loops without reading anything, so they have to be caught
  // here.
  if (code_count < 0 || item_count < 0 || !in.ok()) return {};
  return definition;
}

std::string DefinitionDirectory(std::string_view text) {
  const std::string directory = ItemReader(text).Text();
  // An empty text or a single blank means no directory, and paths built on it stay relative to the
  // current one.
  return directory > " " ? directory + '\\' : "";
}

std::string ReportDefinitionPath(std::string_view directory, int number) {
  return std::string(directory) + Format("REPORT%d.GRA", number);
}

std::optional<int> ReadDeviceRecord(std::string_view bytes, DeviceRecord record) {
  ByteReader in(bytes);
  const int value = in.At(OffsetOf(record)).I16();
  if (!in.ok()) return {};
  return value;
}

std::string WithDeviceRecord(std::string bytes, DeviceRecord record, int value) {
  const std::size_t offset = OffsetOf(record);
  // Records before this one that the file lacks become zeros: record 3 put into empty bytes gives
  // four zeros and then the value.
  if (bytes.size() < offset) bytes.resize(offset);
  // replace takes no more than what is left, so at the end of the bytes it appends the record.
  return bytes.replace(offset, kDeviceRecordSize, ByteWriter().I16(value).bytes());
}

}  // namespace zarpo
