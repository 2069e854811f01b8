#include "frontend/menu/menu_files.h"

#include "common/bytes.h"
#include "common/numbers.h"
#include "common/text.h"

namespace zarpo::frontend::menu {
namespace {

// Whatever ends the lines in the file, each counts as one character behind the line's own.
template <typename Decode>
auto DecodeLines(std::string_view bytes, std::size_t line_length, Decode decode) {
  std::string text;
  for (const char character : UpTo(bytes, kEndOfFileMark)) {
    if (character == '\n' && text.ends_with('\r')) text.pop_back();
    text += character;
  }
  return DecodeRecords(text, line_length + 1, decode);
}

}  // namespace

std::vector<CategoryLine> DecodeCategories(std::string_view bytes) {
  return DecodeLines(bytes, 13, [](ByteReader in) {
    return CategoryLine{in.Text(2), in.Text(10)};
  });
}

std::vector<ProductLine> DecodeProducts(std::string_view bytes) {
  return DecodeLines(bytes, 86, [](ByteReader in) {
    return ProductLine{in.Text(2), std::string(UpTo(in.Text(8), ' ')), in.Text(16), in.Text(60)};
  });
}

std::vector<PrinterLine> DecodePrinters(std::string_view bytes) {
  return DecodeLines(bytes, 21, [](ByteReader in) {
    return PrinterLine{std::string(in.Bytes(15)), std::string(in.Bytes(2)),
                       std::string(in.Bytes(3)), in.Char() == '1'};
  });
}

std::string EncodePrinters(const std::vector<PrinterLine>& printers) {
  std::string bytes;
  for (const PrinterLine& printer : printers) {
    bytes += printer.name + printer.type_code + printer.modes + (printer.chosen ? '1' : '0');
    bytes += kLineEnd;
  }
  return bytes;
}

PrinterType TypeOf(const PrinterLine& printer) {
  return static_cast<PrinterType>(static_cast<int>(LeadingNumber(printer.type_code)));
}

}  // namespace zarpo::frontend::menu
