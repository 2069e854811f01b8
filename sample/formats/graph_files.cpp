/*
 * Builds the contents of the graph program's files in memory and returns them as strings. Texts
 * and legends come in by number, while their files go by position, so gaps are filled with empty
 * entries before anything is written.
 */
#include "sample/formats/graph_files.h"

#include "charts/data/column_codes.h"
#include "common/bytes.h"
#include "common/graph_hand_off.h"
#include "common/items.h"

namespace zarpo::sample {
namespace {

constexpr int kSettingsItems = 62;
constexpr std::size_t kReportCountRecordSize = 40;

std::vector<std::string> InOrder(const NumberedItems& items, int count) {
  std::vector<std::string> texts(count);
  // Number 1 goes to the first place: items 1 and 3 with a count of 3 give a text, an empty one
  // and a text. A number outside 1 to count makes at() throw.
  for (const auto& [number, text] : items) texts.at(number - 1) = text;
  return texts;
}

}  // namespace

std::string GraphSettingsFile(const NumberedItems& items) {
  std::string text;
  for (const std::string& item : InOrder(items, kSettingsItems)) text += ListedLine({Quoted(item)});
  return text;
}

std::string DeviceFile(int screen_code, int printer_code) {
  std::string bytes = WithDeviceRecord("", DeviceRecord::kExitMode, 0);
  bytes = WithDeviceRecord(bytes, DeviceRecord::kScreenCode, screen_code);
  return WithDeviceRecord(bytes, DeviceRecord::kPrinterCode, printer_code);
}

std::string DefinitionFile(const std::vector<int>& codes, const NumberedItems& items) {
  // The row label caption has the highest number that a definition can hold, so its number serves
  // as the count.
  return EncodeReportDefinition({codes, InOrder(items, charts::item::kRowLabelCaption)});
}

std::string ReportCountFile(int count) {
  return ByteWriter().I16(count).PadTo(kReportCountRecordSize).bytes();
}

std::string LegendFile(const std::map<int, charts::LegendText>& legends) {
  ByteWriter out;
  // The codes run on from 1, and the first unknown one ends the file. A code without a legend
  // still gets its blank lines, or the records after it would move up.
  for (int code = 1; charts::LookUpColumnCode(code); ++code) {
    const charts::LegendText lines =
        legends.contains(code) ? legends.at(code) : charts::LegendText{};
    for (const std::string& line : lines) out.Text(line, charts::kLegendWidth, ' ');
  }
  return out.bytes();
}

std::string TermRateFile(const std::vector<double>& rates) {
  ByteWriter out;
  for (const double rate : rates) out.F32(static_cast<float>(rate));
  return out.bytes();
}

}  // namespace zarpo::sample
