/*
 * Takes the user from program start to an exit code that tells which product was chosen. The
 * settings are loaded and any first-run questions asked before the two menu files are read into a
 * Catalogue, which then fills the bar menu. A product's index in the Catalogue ties the steps
 * together: it is the value of its menu item, the way back to its name for the ShellLink, and the
 * offset in the exit code. The setup items are handled inside the menu loop and lead back to the
 * menu unless an exit is confirmed.
 */
#include "frontend/menu/product_menu.h"

#include <algorithm>

#include "common/exit_codes.h"
#include "common/text.h"
#include "common/windows/bar_menu.h"
#include "common/windows/boxes.h"
#include "frontend/menu/menu_files.h"
#include "frontend/menu/palette.h"
#include "frontend/menu/setup.h"
#include "platform/video_mode.h"

namespace zarpo::frontend::menu {
namespace {

// With 47 products the indexes run from 0 to 46, so the exit codes go from EXIT_PRODUCT_BASE to
// EXIT_PRODUCT_BASE + 46.
constexpr int kMostCategories = 10, kMostProducts = 47;

// The values of the menu's items. A product's is its index.
enum Choice { kEmptyCategory = -1, kExit = -2, kAgentInfo = -3, kMonitor = -4, kPrinter = -5 };

// The two lists treat bad lines differently. Categories are packed together without them, while
// products keep an empty place for each, so that an index still tells the line in the file.
struct Catalogue {
  int failure = 0;  // The exit code, when a file could not be read.
  std::vector<CategoryLine> categories;
  List<ProductLine> products;
};

// Gives the exit code back so that the out-of-memory handler and RunProductMenu can both simply
// return it.
int ReportNoMemory(const LogFile& log) {
  log.Write("Memory Allocation Error....");
  return kMenuExitNoMemory;
}

// Started by hand there is no shell, and the menu makes a link that nobody else reads.
std::optional<ShellLink> FindLink(const Arguments& arguments) {
  // An address in the arguments comes first, and a new link is allocated when that gives nothing.
  if (const std::optional<ShellLink> link = OpenShellLink(arguments, 0)) return link;
  return OpenShellLink(AllocateShellLink().value_or(FarPointer{}));
}

// The argument wins over the stored type, in either case of letter and with anything after it.
// Detection runs just while the type is kNotDetected. Both setters save their result, so once that
// save succeeds a later start finds the type settled.
void SettleMonitorType(Settings& settings, const Arguments& arguments) {
  if (!arguments.empty() && UpperCase(arguments[0]).starts_with("-M")) {
    SetMonochrome(settings);
  } else if (settings.screen.monitor_type == MonitorType::kNotDetected) {
    IsMonochrome(InstalledAdapter()) ? SetMonochrome(settings) : SetColour(settings);
  }
}

// Up to the tenth category: the lines after it are not read.
std::vector<CategoryLine> ReadCategories(std::string_view bytes, const LogFile& log) {
  List<CategoryLine> list = DecodeCategories(bytes);
  std::vector<CategoryLine> categories;
  for (std::size_t line = 0; line < list.lines.size(); ++line) {
    if (!list.lines[line]) continue;
    categories.push_back(std::move(*list.lines[line]));
    if (std::ssize(categories) < kMostCategories) continue;
    // The cut follows the line that gave the tenth category, which need not be line ten: with one
    // bad line before it, line is 10 here and eleven lines are kept. It is made before the notes
    // are logged below.
    KeepFirstLines(list, line + 1);
    break;
  }
  NoteSkippedLines(log, kCategoryList, list.notes);
  return categories;
}

// A result with a failure code has empty lists, so the caller must look at the code first.
Catalogue LoadCatalogue(const LogFile& log) {
  const FileContents categories = ReadFile(kCategoryFile), products = ReadFile(kProductFile);
  const struct {
    bool happened;
    std::string_view text;
    int exit_code;
  } failures[] = {
      {!categories.opened(), "Can't open file kzmenu.cat for reading....", kMenuExitCannotOpen},
      {!products.opened(), "Can't open file kzmenu.mnu for reading....", kMenuExitCannotOpen},
      {!categories, "Error reading product menu file 1....", kMenuExitReadError},
      {!products, "Error reading product menu file 2....", kMenuExitReadError},
  };
  // The first entry that happened decides both message and exit code, so a file that cannot be
  // opened is reported ahead of a read error in either file.
  for (const auto& failure : failures) {
    if (!failure.happened) continue;
    log.Write(failure.text);
    return {failure.exit_code};
  }
  Catalogue catalogue{0, ReadCategories(categories.bytes, log), DecodeProducts(products.bytes)};
  // Places are counted, not good products: a bad line uses up one of the 47.
  if (std::ssize(catalogue.products.lines) > kMostProducts) {
    log.Write(Format("Skipped the products after the first %d....", kMostProducts));
    KeepFirstLines(catalogue.products, kMostProducts);
  }
  NoteSkippedLines(log, kProductList, catalogue.products.notes);
  return catalogue;
}

// The categories go in first, because a product names its parent by the category's index among the
// bar items. Item 0 must therefore be category 0, and so on.
void AddProducts(BarMenu& menu, const Catalogue& catalogue, const LogFile& log) {
  const std::vector<CategoryLine>& categories = catalogue.categories;
  for (const CategoryLine& category : categories) {
    BarMenuAddItem(menu, {.text = category.text, .value = kEmptyCategory});
  }
  const std::vector<std::optional<ProductLine>>& products = catalogue.products.lines;
  for (int index = 0; index < std::ssize(products); ++index) {
    // The index still moves on past an empty place, so later products keep their numbers.
    if (!products[index]) continue;
    const ProductLine& product = *products[index];
    // When two categories share a code, the first one gets the products.
    const auto category = std::ranges::find(categories, product.category, &CategoryLine::code);
    if (category == categories.end()) {
      log.Write(
          SkippedLineText(kProductFile, index + 1,
                          "product " + product.name + " of unknown category " + product.category));
      continue;
    }
    BarMenuAddItem(menu, {.text = product.text, .description = product.description, .value = index},
                   static_cast<int>(category - categories.begin()));
  }
}

// The index given for the Setup item is the parent of the three items below it.
void AddSetupAndExit(BarMenu& menu) {
  const int setup = BarMenuAddItem(menu, {" ^Setup ", "Setup Configurations"});
  BarMenuAddItem(menu, {"^Agent Info", "Agent Information", {}, kAgentInfo}, setup);
  BarMenuAddItem(menu, {"^Monitor", "Setup Monitor Type", {}, kMonitor}, setup);
  BarMenuAddItem(menu, {"^Printer", "Setup Printer Type", {}, kPrinter}, setup);
  BarMenuAddItem(menu, {" F10=E^xit", "Exit Program", kKeyF10, kExit});
}

// Acts on a choice that is not a product, and says whether the system is to end.
bool Quits(int choice, Setup& setup, AttrTable& published) {
  switch (choice) {
    case kExit:
      return ShowExitBox(setup.kit, setup.settings.screen.monitor_type);
    case kAgentInfo:
      return RunSetupScreen(setup, SetupKind::kAgent) == SetupEnd::kQuit;
    case kPrinter:
      return RunSetupScreen(setup, SetupKind::kPrinter) == SetupEnd::kQuit;
    case kMonitor: {
      const SetupEnd end = RunSetupScreen(setup, SetupKind::kMonitor);
      // Done whichever way the screen was left, so the shared table follows the settings even
      // after a refused or confirmed exit.
      PublishAttributes(published, setup.settings.screen);
      return end == SetupEnd::kQuit;
    }
    default:
      // A category without products ends up here with kEmptyCategory, and the menu just runs
      // again.
      return false;
  }
}

// The index of the product chosen; nothing when the system is to end.
std::optional<int> ChooseProduct(const Catalogue& catalogue, Setup& setup, AttrTable& published) {
  BarMenu menu{setup.kit, {kBarSlot, kBoxSlot, kHotKeySlot, kShadow}};
  AddProducts(menu, catalogue, setup.settings.log);
  // Added last, since items placed before the categories would shift the parent indexes that
  // AddProducts relies on.
  AddSetupAndExit(menu);
  for (;;) {
    const std::optional<int> choice = BarMenuRun(menu);
    // An empty optional compares less than any number, so a menu left without a choice fails this
    // test and the next one, and runs again.
    if (choice >= 0) return choice;
    if (choice && Quits(*choice, setup, published)) return std::nullopt;
  }
}

}  // namespace

int RunProductMenu(const Arguments& arguments) {
  const std::optional<LogFile> log = LogFile::Open(kShellLogFile, LogFile::Mode::kCreate);
  if (!log) {
    WriteStandardOutput(kNoShellLogText);
    return kMenuExitCannotOpen;
  }
  // Set once the log is open, because the handler writes to it through a reference to this local.
  OnOutOfMemory([&] { return ReportNoMemory(*log); });
  const std::optional<ShellLink> link = FindLink(arguments);
  if (!link) return ReportNoMemory(*log);

  Settings settings{*log, link->screen_config};
  // The screen settings must be loaded before the agent: loading the agent puts its state into
  // them, and a later screen load would overwrite it.
  LoadConfig(settings, ConfigKind::kScreen);
  LoadConfig(settings, ConfigKind::kAgent);
  // Has to come before the palette and the published attributes, which are both taken from the
  // screen settings.
  SettleMonitorType(settings, arguments);
  WindowKit kit;
  ApplyPalette(kit, settings.screen);
  PublishAttributes(link->attr_table, settings.screen);

  Setup setup{kit, settings};
  // Before the menu files are read: a fault in them must not undo a confirmed exit.
  if (AskFirstRunQuestions(setup) == SetupEnd::kQuit) return KitExit(EXIT_QUIT);
  const Catalogue catalogue = LoadCatalogue(*log);
  if (catalogue.failure != 0) return KitExit(catalogue.failure);

  const std::optional<int> product = ChooseProduct(catalogue, setup, link->attr_table);
  if (!product) return KitExit(EXIT_QUIT);
  // Cleared first, so that a short name leaves no tail of a longer one behind it.
  link->product_name = {};
  std::ranges::copy(catalogue.products.lines[*product]->name, link->product_name.begin());
  // The first product gives EXIT_PRODUCT_BASE itself, and index 3 gives EXIT_PRODUCT_BASE + 3.
  return EXIT_PRODUCT_BASE + *product;
}

}  // namespace zarpo::frontend::menu
