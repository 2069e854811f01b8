// The installed lists of categories, products and printers: one record a line, in fixed columns,
// read as the user's editor shows them. A line's length affects that line alone: the columns that
// it lacks read as blanks, and only a line too short to say what it names is skipped. A line that
// shows nothing is passed over. The last line needs no line end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen_config.h"
#include "common/shown_lines.h"
#include "platform/files.h"

namespace zarpo::frontend::menu {

constexpr std::string_view kCategoryFile = "SYSCTL\\PRODUCT.CTL";
constexpr std::string_view kProductFile = "SYSCTL\\PRODMENU.CTL";
constexpr std::string_view kPrinterFile = "SYSCTL\\PRINTER.CTL";

// In a menu text, "^" marks the hot key.
struct CategoryLine {
  std::string code, text;
};

struct ProductLine {
  std::string category, name, text, description;
};

struct PrinterLine {
  std::string name;
  std::string type_code;
  std::string modes;  // Condensed, standard and wide; a blank for each that is not offered.
  bool chosen = false;
  std::size_t offset = 0, size = 0;  // Where the line stands in the file, without its line end.
};

// How a list's lines are laid out.
struct ListFormat {
  std::string_view file;
  int width;               // The columns of all the fields.
  int naming_width;        // A shorter line names no record.
  std::string_view names;  // What those columns hold, for the log.
};

inline constexpr ListFormat kCategoryList{kCategoryFile, 12, 2, "the category's code"};
inline constexpr ListFormat kProductList{kProductFile, 86, 3, "the product's name"};
inline constexpr ListFormat kPrinterList{kPrinterFile, 21, 16, "the printer's type"};

// A line that shows text but names no record, and why.
struct SkippedLine {
  int number;  // From 1.
  std::string why;
};

// What the log is to say of a list's lines. A line that shows nothing holds nothing to lose.
struct ListNotes {
  std::vector<SkippedLine> skipped;
  int unread_from_line = 0;  // The line of an end-of-file mark that text follows, or 0.
};

// One for each line of a list, so that a product's index stays its line's; nothing for a line
// that names no record.
template <typename Record>
struct List {
  std::vector<std::optional<Record>> lines;
  ListNotes notes;
};

// Only the first so many lines are read, and noted.
template <typename Record>
void KeepFirstLines(List<Record>& list, std::size_t count) {
  if (list.lines.size() <= count) return;
  list.lines.resize(count);
  std::erase_if(list.notes.skipped, [&](const SkippedLine& line) {
    return static_cast<std::size_t>(line.number) > count;
  });
  list.notes.unread_from_line = 0;
}

// The printer list as the file holds it, so that rewriting it changes nothing but the marks.
struct PrinterFile {
  std::string bytes;
  TextEncoding encoding = TextEncoding::kCodePage;
  std::vector<PrinterLine> lines;  // Those that hold a printer, in file order.
  ListNotes notes;
};

List<CategoryLine> DecodeCategories(std::string_view bytes);
List<ProductLine> DecodeProducts(std::string_view bytes);
PrinterFile DecodePrinters(std::string_view bytes);

// "Skipped line 3 of SYSCTL\PRINTER.CTL: ..." and why.
std::string SkippedLineText(std::string_view file, int line, std::string_view why);

void NoteSkippedLines(const LogFile& log, const ListFormat& list, const ListNotes& notes);

// The file with the printers' marks as they are now.
std::string EncodePrinters(const PrinterFile& file);

PrinterType TypeOf(const PrinterLine& printer);

}  // namespace zarpo::frontend::menu
