// A small installation for the product menu, and the shell's side of its link.
#pragma once

#include "common/agent_record.h"
#include "common/exit_codes.h"
#include "common/far_address_args.h"
#include "common/shell_link.h"
#include "common/text.h"
#include "frontend/menu/menu_files.h"
#include "tests/support/pc.h"

namespace zarpo::test {

using frontend::menu::kCategoryFile;
using frontend::menu::kPrinterFile;
using frontend::menu::kProductFile;

// Each part is padded or cut to its fixed width: 2, 8, 16 and 60 columns.
inline std::string ProductRow(std::string_view category, std::string_view name,
                              std::string_view text, std::string_view description = "") {
  return FitLeft(category, 2) + FitLeft(name, 8) + FitLeft(text, 16) + FitLeft(description, 60) +
         "\r\n";
}

struct MenuPc : Pc {
  // The name fills 15 columns, the type two, the modes three, and column 20 marks the chosen
  // printer with 1, here Daisy.
  static constexpr const char* kPrinters =
      "Laser          01CS 0\r\n"
      "Daisy           5 S 1\r\n"
      "Matrix         3 CSW0\r\n";

  explicit MenuPc(Adapter adapter = Adapter::kVga) : Pc(adapter) {
    Put(kCategoryFile, "WLWhole^Life.\r\nTMTerm      .\r\n");
    Put(kProductFile, ProductRow("TM", "T10", "^Ten", "Ten years") +
                          ProductRow("WL", "ORDINARY", "^Ordinary") +
                          ProductRow("TM", "T20", "T^wenty", "Twenty years"));
    Put(kPrinterFile, kPrinters);
    // The agent has a name and the printer is chosen, so the first-run questions don't come up.
    Put(kAgentFile, EncodeAgentRecord({.last_name = "Lee", .state = "CA"}));
    PutConfig([](ScreenConfig&) {});
  }

  // Starts from the built-in settings, not the saved ones, so a second call undoes the changes of
  // the first.
  void PutConfig(const std::function<void(ScreenConfig&)>& change) {
    ScreenConfig config = BuiltInScreenConfig();
    change(config);
    Put(kScreenConfigFile, EncodeScreenConfig(config));
  }

  void StartMenu() {
    // The menu gets the link's address as two words on its command line.
    const FarAddressArgs words = FormatFarAddress(address);
    StartProgram("KZMENU.EXE", {words.segment, words.offset});
  }

  ScreenConfig SavedConfig() const { return DecodeScreenConfig(Get(kScreenConfigFile)); }
  std::string Log() const { return Get(kShellLogFile); }
  std::string BottomRow() const { return std::string(Trim(ScreenText({24, 0, 1, 80}), " \n")); }

  // Must stay above link, which is opened from it: members are initialised in the order of their
  // declaration. Both are ready before the constructor's body runs.
  FarPointer address = *AllocateShellLink();
  ShellLink link = *OpenShellLink(address);
};

}  // namespace zarpo::test
