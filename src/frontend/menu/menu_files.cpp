#include "frontend/menu/menu_files.h"

#include <utility>

#include "common/bytes.h"
#include "common/numbers.h"
#include "common/text.h"

namespace zarpo::frontend::menu {
namespace {

constexpr std::size_t kPrinterMarkColumn = 20;
constexpr char kChosenMark = '1', kOtherMark = '0';

// One for each line of the file: what `decode` makes of it, or nothing when the line ends before
// the last field does. What stands after the last field is not read.
template <typename Decode>
auto DecodeLines(const std::vector<std::string_view>& lines, Decode decode) {
  std::vector<std::optional<decltype(decode(std::declval<ByteReader&>()))>> records;
  for (const std::string_view line : lines) {
    ByteReader in(line);
    auto record = decode(in);
    records.push_back(in.ok() ? std::optional(std::move(record)) : std::nullopt);
  }
  return records;
}

CategoryLine DecodeCategory(ByteReader& in) { return {in.Text(2), in.Text(10)}; }

}  // namespace

std::vector<CategoryLine> DecodeCategories(std::string_view bytes) {
  std::vector<CategoryLine> categories;
  for (std::optional<CategoryLine>& category : DecodeLines(SplitLines(bytes), DecodeCategory)) {
    if (category) categories.push_back(std::move(*category));
  }
  return categories;
}

std::vector<std::optional<ProductLine>> DecodeProducts(std::string_view bytes) {
  return DecodeLines(SplitLines(bytes), [](ByteReader& in) {
    return ProductLine{in.Text(2), std::string(UpTo(in.Text(8), ' ')), in.Text(16), in.Text(60)};
  });
}

PrinterFile DecodePrinters(std::string_view bytes) {
  const std::vector<std::string_view> lines = SplitLines(bytes);
  PrinterFile file{{lines.begin(), lines.end()}, {}};
  const auto printers = DecodeLines(lines, [](ByteReader& in) {
    return PrinterLine{std::string(in.Bytes(15)), std::string(in.Bytes(2)),
                       std::string(in.Bytes(3)), in.Char() == kChosenMark};
  });
  for (std::size_t line = 0; line < printers.size(); ++line) {
    if (!printers[line]) continue;
    file.lines.push_back(*printers[line]);
    file.lines.back().line = line;
  }
  return file;
}

std::string EncodePrinters(const PrinterFile& file) {
  std::vector<std::string> text = file.text;
  for (const PrinterLine& printer : file.lines) {
    text[printer.line][kPrinterMarkColumn] = printer.chosen ? kChosenMark : kOtherMark;
  }
  std::string bytes;
  for (const std::string& line : text) bytes.append(line).append(kLineEnd);
  return bytes;
}

PrinterType TypeOf(const PrinterLine& printer) {
  return static_cast<PrinterType>(static_cast<int>(LeadingNumber(printer.type_code)));
}

}  // namespace zarpo::frontend::menu
