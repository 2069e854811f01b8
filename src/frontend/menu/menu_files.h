// The installed lists of categories, products and printers. Their lines have fixed lengths, and a
// last line that is not whole is ignored.
#pragma once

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
};

std::vector<CategoryLine> DecodeCategories(std::string_view bytes);
std::vector<ProductLine> DecodeProducts(std::string_view bytes);
std::vector<PrinterLine> DecodePrinters(std::string_view bytes);
std::string EncodePrinters(const std::vector<PrinterLine>& printers);

PrinterType TypeOf(const PrinterLine& printer);

}  // namespace zarpo::frontend::menu
