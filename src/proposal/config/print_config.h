// What the installation says about the proposal printer, whatever the product.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/fkey_record.h"
#include "common/screen_config.h"
#include "proposal/config/colours.h"
#include "proposal/config/global_values.h"
#include "proposal/config/screen_texts.h"
#include "proposal/result.h"
#include "proposal/text/report_template.h"

namespace zarpo::proposal {

struct PrinterSettings {
  PrinterType type;  // 1 to 9.
  PrintMode mode;
};

struct SystemSettings {
  PrinterSettings printer;
  bool custom_columns;
  PrintColours colours;
};

// Cannot fail, so that there are always colours to show a failure in: a file that is missing or
// cut short gives way to built-in values.
SystemSettings LoadSystemSettings();

// Whether each of F1 to F10 may end the program.
using ExitFlags = std::array<bool, kFunctionKeys>;

struct PrintConfig {
  ExitFlags exit_flags;
  std::string texts_file, globals_file;
  ScreenTexts texts;
  GlobalValues globals;          // At least one for each field of the forms.
  std::vector<FieldSlot> slots;  // One for each field of the forms.
};

// Each kind of report has its own set of menus, forms and options.
Result<PrintConfig> LoadPrintConfig(ReportKind kind);

}  // namespace zarpo::proposal
