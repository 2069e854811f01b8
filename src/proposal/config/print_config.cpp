/*
 * Gathers the settings of the proposal printer from several installed files. LoadSystemSettings
 * replaces whatever it cannot use, whereas LoadPrintConfig stops at the first file that fails and
 * returns its problem. The kind of report chooses the extension of the three files that belong
 * together, while the function keys come from one file for both.
 */
#include "proposal/config/print_config.h"

#include <cstddef>

#include "common/shown_lines.h"
#include "common/text.h"

namespace zarpo::proposal {
namespace {

constexpr PrinterType kLastPrinterType{9};

ScreenConfig LoadScreenConfig() {
  // Bytes missing from agent_state on do no harm, so the length is measured up to there and not
  // against the whole struct.
  const FileContents file = ReadFile(kScreenConfigFile);
  // This program uses nothing from the agent's state on.
  const bool enough = file.bytes.size() >= offsetof(ScreenConfig, agent_state);
  return enough ? DecodeScreenConfig(file.bytes) : BuiltInScreenConfig();
}

std::optional<ExitFlags> DecodeExitFlags(std::string_view text) {
  const std::vector<std::string> lines = ShownLines(text);
  // Lines beyond the function keys are ignored, but too few refuse the file, since each flag needs
  // a line of its own.
  if (std::ssize(lines) < kFunctionKeys) return std::nullopt;
  ExitFlags flags;
  for (int i = 0; i < kFunctionKeys; ++i) flags[i] = DecodeFKeyRecord(lines[i]).ends_proposal;
  return flags;
}

}  // namespace

SystemSettings LoadSystemSettings() {
  const ScreenConfig config = LoadScreenConfig();
  const bool known =
      config.printer_type >= PrinterType::kLaserJet && config.printer_type <= kLastPrinterType;
  // An unknown type falls back to Epson, but the print mode is kept as the file gives it.
  return {.printer = {known ? config.printer_type : PrinterType::kEpson, config.print_mode},
          .custom_columns = config.custom_columns != 0,
          .colours = ChooseColours(config.monitor_type, ReadFile(kColourFile).bytes)};
}

Result<PrintConfig> LoadPrintConfig(ReportKind kind) {
  const std::string extension = kind == ReportKind::kTextOnly ? "DIN" : "JXR";
  const std::string texts_file = "TEXT." + extension, globals_file = "GLOBAL." + extension;

  auto exit_flags = LoadFile(kFKeyFile, DecodeExitFlags);
  if (!exit_flags) return exit_flags.problem();
  auto texts = LoadFile(texts_file, DecodeScreenTexts);
  if (!texts) return texts.problem();
  // The texts must be loaded before the globals and slots, because the forms decide how many of
  // each are required.
  const int fields = texts->field_count();
  auto globals = LoadFile(globals_file,
                          [&](std::string_view text) { return DecodeGlobalValues(text, fields); });
  if (!globals) return globals.problem();
  auto slots = LoadFile("FIELDS." + extension,
                        [&](std::string_view bytes) { return DecodeFieldSlots(bytes, fields); });
  if (!slots) return slots.problem();
  return PrintConfig{*exit_flags, texts_file, globals_file, *texts, *globals, *slots};
}

}  // namespace zarpo::proposal
