/*
 * Turns the bytes of the three list files into records, and writes the printer list back with new
 * marks. DecodeLines does the shared work: it takes each line as shown, passes over blank ones,
 * notes those that are too short or faulty, and decodes the rest after padding. DecodePrinters
 * also ties each printer to its raw line's offset and size, which EncodePrinters needs to replace
 * those lines and copy the bytes between them.
 */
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

std::vector<WrittenLine> WrittenLines(std::string_view bytes, const WrittenText& text) {
  std::vector<WrittenLine> lines;
  for (const std::string_view line : text.lines) {
    // The difference is an offset only while the lines are views into these same bytes.
    lines.push_back({line, static_cast<std::size_t>(line.data() - bytes.data())});
  }
  return lines;
}

bool IsBlank(std::string_view shown) { return TrimLeft(shown).empty(); }

CategoryLine DecodeCategory(ByteReader& in) { return {in.Text(2), in.Text(10)}; }

ProductLine DecodeProduct(ByteReader& in) {
  // The name ends at its first blank, so one that starts with a blank comes out empty and is
  // refused by FaultOf.
  return {in.Text(2), std::string(UpTo(in.Text(8), ' ')), in.Text(16), in.Text(60)};
}

// Fields of 15, 2 and 3 columns put the mark at column 20, counted from 0, as in
// kPrinterMarkColumn.
PrinterLine DecodePrinter(ByteReader& in) {
  return {std::string(in.Bytes(15)), std::string(in.Bytes(2)), std::string(in.Bytes(3)),
          in.Char() == kChosenMark};
}

// Why a record that its line is long enough for is not one after all; nothing when it is.
std::string_view FaultOf(const CategoryLine&) { return {}; }

std::string_view FaultOf(const ProductLine& product) {
  return product.name.empty() ? "the product's name is blank" : std::string_view();
}

// One or two digits, the one with a blank beside it.
bool IsTypeCode(std::string_view code) {
  // "12", "7 " and " 7" pass, while two blanks or "1A" do not. The code must have two characters.
  return (IsDigit(code[0]) && (IsDigit(code[1]) || code[1] == ' ')) ||
         (code[0] == ' ' && IsDigit(code[1]));
}

std::string_view FaultOf(const PrinterLine& printer) {
  return IsTypeCode(printer.type_code) ? std::string_view() : "the printer's type is not a number";
}

// One for each line: what `decode` makes of it as it is shown, with the columns that it lacks read
// as blanks. What stands after the last field is not read.
template <typename Decode>
auto DecodeLines(const WrittenText& text, const ListFormat& format, Decode decode) {
  List<decltype(decode(std::declval<ByteReader&>()))> list;
  list.notes.unread_from_line = text.unread_from_line;
  for (const std::string_view line : text.lines) {
    const std::string shown = ShownLine(line, text.encoding);
    // Added empty before the checks, so that a line passed over or skipped still keeps its index.
    list.lines.emplace_back();
    const int number = static_cast<int>(list.lines.size());
    if (IsBlank(shown)) continue;
    // For printers, 16 columns reach the first of the type code: such a line with a 7 there pads
    // out to type "7 ", no modes and no mark.
    if (Length(shown) < format.naming_width) {
      list.notes.skipped.push_back({number, "it ends before " + std::string(format.names)});
      continue;
    }
    const std::string padded = FitLeft(shown, format.width);
    ByteReader in(padded);
    auto record = decode(in);
    if (const std::string_view fault = FaultOf(record); !fault.empty()) {
      list.notes.skipped.push_back({number, std::string(fault)});
      continue;
    }
    list.lines.back() = std::move(record);
  }
  return list;
}

}  // namespace

List<CategoryLine> DecodeCategories(std::string_view bytes) {
  return DecodeLines(ReadWrittenText(bytes), kCategoryList, DecodeCategory);
}

List<ProductLine> DecodeProducts(std::string_view bytes) {
  return DecodeLines(ReadWrittenText(bytes), kProductList, DecodeProduct);
}

PrinterFile DecodePrinters(std::string_view bytes) {
  const WrittenText text = ReadWrittenText(bytes);
  const std::vector<WrittenLine> lines = WrittenLines(bytes, text);
  List<PrinterLine> printers = DecodeLines(text, kPrinterList, DecodePrinter);
  PrinterFile file{std::string(bytes), text.encoding, {}, std::move(printers.notes)};
  for (std::size_t line = 0; line < printers.lines.size(); ++line) {
    if (!printers.lines[line]) continue;
    file.lines.push_back(std::move(*printers.lines[line]));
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

void NoteSkippedLines(const LogFile& log, const ListFormat& list, const ListNotes& notes) {
  const std::string_view file = list.file;
  for (const SkippedLine& line : notes.skipped) {
    log.Write(SkippedLineText(file, line.number, line.why));
  }
  if (notes.unread_from_line == 0) return;
  log.Write(Format("Skipped what follows the end-of-file mark in line %d of %.*s....",
                   notes.unread_from_line, static_cast<int>(file.size()), file.data()));
}

// Each line that holds a printer gets its mark where the editor shows it; every other byte stays.
std::string EncodePrinters(const PrinterFile& file) {
  std::string bytes;
  // The end of what has been taken from the old bytes. After a line of 21 bytes at offset 0, with
  // the next at 23, the two bytes between them are copied before the second line. The lines must
  // therefore be in file order.
  std::size_t copied = 0;
  for (const PrinterLine& printer : file.lines) {
    const std::string_view line = std::string_view(file.bytes).substr(printer.offset, printer.size);
    bytes.append(file.bytes, copied, printer.offset - copied)
        .append(PutShownCharacter(line, kPrinterMarkColumn,
                                  printer.chosen ? kChosenMark : kOtherMark, file.encoding));
    copied = printer.offset + printer.size;
  }
  // What follows the last printer, or the whole file if there is none, goes over unchanged.
  return bytes.append(file.bytes, copied);
}

PrinterType TypeOf(const PrinterLine& printer) {
  // The file's code is the enumerator's own number, so the two must be numbered alike.
  return static_cast<PrinterType>(static_cast<int>(LeadingNumber(printer.type_code)));
}

}  // namespace zarpo::frontend::menu
