#include "frontend/menu/menu_files.h"

#include <utility>

#include "common/bytes.h"
#include "common/numbers.h"
#include "common/shown_lines.h"
#include "common/text.h"

namespace zarpo::frontend::menu {
namespace {

constexpr int kPrinterMarkColumn = 20;
constexpr char kChosenMark = '1', kOtherMark = '0';

// A line as it is written, and where it stands in the file.
struct WrittenLine {
  std::string_view text;
  std::size_t offset;
};

std::vector<WrittenLine> WrittenLines(std::string_view bytes) {
  std::vector<WrittenLine> lines;
  for (const std::string_view line : SplitLines(WithoutByteOrderMark(bytes))) {
    lines.push_back({line, static_cast<std::size_t>(line.data() - bytes.data())});
  }
  return lines;
}

// One for each line: what `decode` makes of it as it is shown, with the columns that it lacks read
// as blanks. What stands after the last field is not read.
template <typename Decode>
auto DecodeLines(const std::vector<WrittenLine>& lines, const ListFormat& list, Decode decode) {
  ListLines<decltype(decode(std::declval<ByteReader&>()))> records;
  for (const WrittenLine& line : lines) {
    const std::string shown = ExpandTabs(line.text);
    if (Length(shown) < list.naming_width) {
      records.emplace_back();
      continue;
    }
    const std::string padded = FitLeft(shown, list.width);
    ByteReader in(padded);
    records.push_back(decode(in));
  }
  return records;
}

CategoryLine DecodeCategory(ByteReader& in) { return {in.Text(2), in.Text(10)}; }

ProductLine DecodeProduct(ByteReader& in) {
  return {in.Text(2), std::string(UpTo(in.Text(8), ' ')), in.Text(16), in.Text(60)};
}

PrinterLine DecodePrinter(ByteReader& in) {
  return {std::string(in.Bytes(15)), std::string(in.Bytes(2)), std::string(in.Bytes(3)),
          in.Char() == kChosenMark};
}

}  // namespace

ListLines<CategoryLine> DecodeCategories(std::string_view bytes) {
  return DecodeLines(WrittenLines(bytes), kCategoryList, DecodeCategory);
}

ListLines<ProductLine> DecodeProducts(std::string_view bytes) {
  return DecodeLines(WrittenLines(bytes), kProductList, DecodeProduct);
}

PrinterFile DecodePrinters(std::string_view bytes) {
  const std::vector<WrittenLine> lines = WrittenLines(bytes);
  ListLines<PrinterLine> printers = DecodeLines(lines, kPrinterList, DecodePrinter);
  PrinterFile file{std::string(bytes), {}, SkippedLines(printers)};
  for (std::size_t line = 0; line < printers.size(); ++line) {
    if (!printers[line]) continue;
    file.lines.push_back(std::move(*printers[line]));
    file.lines.back().offset = lines[line].offset;
    file.lines.back().size = lines[line].text.size();
  }
  return file;
}

std::string SkippedLineText(std::string_view file, int line, std::string_view why) {
  return Format("Skipped line %d of %.*s: ", line, static_cast<int>(file.size()), file.data())
      .append(why)
      .append("....");
}

void NoteSkippedLines(const LogFile& log, const ListFormat& list, const std::vector<int>& lines) {
  for (const int line : lines) {
    log.Write(SkippedLineText(list.file, line, "it ends before " + std::string(list.names)));
  }
}

// Each line that holds a printer gets its mark where the editor shows it; every other byte stays.
std::string EncodePrinters(const PrinterFile& file) {
  std::string bytes;
  std::size_t copied = 0;
  for (const PrinterLine& printer : file.lines) {
    const std::string_view line = std::string_view(file.bytes).substr(printer.offset, printer.size);
    bytes.append(file.bytes, copied, printer.offset - copied)
        .append(
            PutShownCharacter(line, kPrinterMarkColumn, printer.chosen ? kChosenMark : kOtherMark));
    copied = printer.offset + printer.size;
  }
  return bytes.append(file.bytes, copied);
}

PrinterType TypeOf(const PrinterLine& printer) {
  return static_cast<PrinterType>(static_cast<int>(LeadingNumber(printer.type_code)));
}

}  // namespace zarpo::frontend::menu
