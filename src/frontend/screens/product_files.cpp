/*
 * Reads a product's control files from its own directory and logs what goes wrong. load_prodscr,
 * load_prompt_file and LoadHelpAndColumns fill the ProductFiles that the other functions are
 * given. Prompts and popups are instead read from disk at each call, through the numbers in the
 * key actions or in the popup record. load_group_prompts therefore needs load_prodscr to have run.
 */
#include "frontend/screens/product_files.h"

#include "common/bytes.h"
#include "common/text.h"
#include "platform/screen.h"

namespace zarpo::frontend::screens {
namespace {

std::string ProductDir(const ProductFiles& product) { return product.code + ".PDF\\"; }

std::string PathOf(const ProductFiles& product, std::string_view name) {
  return ProductDir(product).append(name);
}

// A file that opens but cannot be read comes back empty, with its error.
std::optional<FileContents> open_product_file(const ProductFiles& product, std::string_view name,
                                              std::string_view message_end = "\n") {
  FileContents file = ReadFile(PathOf(product, name));
  if (file.opened()) return file;
  product.log.Write(("Can't open " + PathOf(product, name)).append(message_end));
  return std::nullopt;
}

void LogReadProblem(const ProductFiles& product, std::string_view name) {
  product.log.Write("Problems reading " + PathOf(product, name) + "\n");
}

// This only reports. PromptFile itself gives the empty prompt for such a number.
void LogStrayIndexes(const ProductFiles& product, const PromptFile& prompts) {
  for (int number = 0; number < prompts.count(); ++number) {
    if (!prompts.HasStrayIndex(number)) continue;
    product.log.Write(
        Format("Prompt %d is left out: its variable index is out of range\n", number));
  }
}

}  // namespace

std::string ScreenTitle(const ProductFiles& product) { return " PRODUCT : " + product.code + ' '; }

bool load_prodscr(ProductFiles& product) {
  const std::string path = PathOf(product, kKeyActionFile);
  const FileContents file = ReadFile(path);
  if (!file.opened()) {
    product.log.Write("Problems opening 1 " + product.code + ' ' + path + "\n");
  } else if (!file) {
    LogReadProblem(product, kKeyActionFile);
  }
  product.actions = DecodeFKeyActions(file.bytes);
  return static_cast<bool>(file);
}

bool load_prompt_file(ProductFiles& product, const SharedBlock& client, bool new_client) {
  FileContents file = ReadFile(PathOf(product, kPromptFile));
  if (file.error == DosError::kInputOutput) {
    WriteStandardOutput("DOS: ERROR READING\n");
    LogReadProblem(product, kPromptFile);
    return false;
  }
  const PromptFile prompts(std::move(file.bytes));
  // Less than one whole record counts as no prompts: 337 bytes give 0, and 676 give 2.
  if (prompts.count() == 0) {
    product.log.Write("Error reading .QA file\n");
    return false;
  }
  LogStrayIndexes(product, prompts);
  // The defaults are stored before the rules are read, so they stay in the client even if the
  // function then returns false.
  if (new_client) {
    for (int number = 0; number < prompts.count(); ++number) set_default(prompts[number], client);
  }
  const FileContents rules = ReadFile(PathOf(product, kDependencyFile));
  if (!rules) LogReadProblem(product, kDependencyFile);
  product.rules = DecodeDependencies(rules.bytes, prompts);
  return static_cast<bool>(rules);
}

// All three files are opened before anything is decoded, so one that does not open leaves the
// product as it was. The result tells that they opened, not that they were read without error.
bool LoadHelpAndColumns(ProductFiles& product) {
  const std::optional<FileContents> help = open_product_file(product, kHelpFile);
  if (!help) return false;
  const std::optional<FileContents> sets = open_product_file(product, kDefaultColumnFile);
  if (!sets) return false;
  const std::optional<FileContents> columns = open_product_file(product, kColumnFile);
  if (!columns) return false;
  product.help = DecodeRecords(help->bytes, HelpRecord::kSize, DecodeHelpRecord);
  // A read error leaves default_sets without a value, which tells it from a file that holds no
  // sets.
  if (*sets) product.default_sets = DecodeDefaultColumnSets(sets->bytes);
  product.catalogue = DecodeColumnCatalogue(columns->bytes);
  return true;
}

std::optional<PromptFile> OpenPromptFile(const ProductFiles& product) {
  std::optional<FileContents> file = open_product_file(product, kPromptFile, " file\n");
  if (!file) return std::nullopt;
  return PromptFile(std::move(file->bytes));
}

const FKeyAction& ActionOf(const ProductFiles& product, Key key) {
  // F1 has index 0 and F3 index 2. A key that is no function key has number 0, so it must not come
  // here.
  return product.actions[FunctionKeyNumber(key) - 1];
}

std::optional<ScreenGroup> load_group_prompts(const ProductFiles& product, Key key) {
  const std::optional<PromptFile> prompts = OpenPromptFile(product);
  if (!prompts) return std::nullopt;
  ScreenGroup group;
  for (int slot = 0; slot < kGroupSlots; ++slot) {
    // A number outside the file gives an empty prompt, so one bad slot does not cost the whole
    // group.
    group[slot] = (*prompts)[ActionOf(product, key).prompt_numbers[slot]];
  }
  return group;
}

std::optional<PopupRecord> load_popup(const ProductFiles& product, int number) {
  const std::optional<FileContents> file = open_product_file(product, kPopupFile, " file\n");
  if (!file) return std::nullopt;
  ByteReader in(file->bytes);
  // Records count from 0, so number 2 starts at twice the record size. in.ok() then tells whether
  // the record could be read.
  const std::string_view record = in.At(number * PopupRecord::kSize).Bytes(PopupRecord::kSize);
  if (in.ok()) return DecodePopupRecord(ByteReader(record));
  product.log.Write("Can't read " + PathOf(product, kPopupFile) + "\n");
  return std::nullopt;
}

std::optional<PopupPrompts> load_popup_prompts(const ProductFiles& product,
                                               const PopupRecord& popup) {
  const std::optional<PromptFile> prompts = OpenPromptFile(product);
  if (!prompts) return std::nullopt;
  PopupPrompts follow_ups;
  for (int slot = 0; slot < kPopupSlots; ++slot) {
    const int number = popup.prompt_numbers[slot];
    // PromptFile would turn such a number into an empty prompt, but a popup is to fail as a whole.
    // With 5 prompts, 0 to 4 pass.
    if (number < 0 || number >= prompts->count()) {
      product.log.Write(number < 0 ? "Can't seek in .QA file\n" : "Can't read .QA file\n");
      return std::nullopt;
    }
    follow_ups[slot] = (*prompts)[number];
  }
  return follow_ups;
}

}  // namespace zarpo::frontend::screens
