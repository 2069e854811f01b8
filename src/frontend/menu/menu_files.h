// The installed lists of categories, products and printers: one record a line, in fixed columns.
// A line's length affects that line alone, and the last line needs no line end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen_config.h"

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
  std::size_t line = 0;  // Where it stands among the lines of the file.
};

// The printer list as the file holds it, so that rewriting it changes nothing but the marks.
struct PrinterFile {
  std::vector<std::string> text;   // Every line as it was read, without its line end.
  std::vector<PrinterLine> lines;  // Those that hold a printer, in file order.
};

// A line too short for the fields is no category.
std::vector<CategoryLine> DecodeCategories(std::string_view bytes);

// One for each line, so that a product's index stays its line's; a line too short is none.
std::vector<std::optional<ProductLine>> DecodeProducts(std::string_view bytes);

PrinterFile DecodePrinters(std::string_view bytes);

// Each line as it was read, with the printers' marks as they are now.
std::string EncodePrinters(const PrinterFile& file);

PrinterType TypeOf(const PrinterLine& printer);

}  // namespace zarpo::frontend::menu
