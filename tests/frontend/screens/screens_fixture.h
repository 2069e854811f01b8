// KZSCREEN on the fixture product, with the test in the place of the shell.
#pragma once

#include <string>

#include "common/far_address_args.h"
#include "common/shell_link.h"
#include "common/text.h"
#include "platform/keyboard.h"
#include "tests/frontend/screens/fixture_product.h"
#include "tests/support/pc.h"

namespace zarpo::test {

class InputScreens : public testing::Test {
 protected:
  InputScreens() {
    // Each slot has its own number as its attribute.
    for (int slot = 1; slot <= kColourPairs; ++slot) link.attr_table.attributes[slot - 1] = slot;
    link.screen_config.agent_state = EncodeTwoLetters("IL");
    Install();
  }

  // Needed again after a change to product. It also undoes Patch, since it writes each file whole.
  void Install() const {
    for (const auto& [name, bytes] : EncodeScreens(product)) pc.Put("TEST.PDF\\" + name, bytes);
    pc.Put("SYSCTL\\KZSYS.KFM", ReadHostFile(ZARPO_SAMPLE_DIR "/C/ZARPO/SYSCTL/KZSYS.KFM"));
    pc.Put(kScreenConfigFile, EncodeScreenConfig(BuiltInScreenConfig()));
  }

  // Overwrites a word of one of the product's files.
  void Patch(const std::string& name, std::size_t offset, std::int16_t word) const {
    std::string bytes = pc.Get("TEST.PDF\\" + name);
    // The length stays the same, so later offsets still hold. The word goes in with the host's
    // byte order, which must be little-endian to match the files.
    pc.Put("TEST.PDF\\" + name, bytes.replace(offset, 2, reinterpret_cast<char*>(&word), 2));
  }

  // A first_entry of Y makes the program fill in the defaults, N keeps the values in the block.
  // The first key travels as its scan code in nav_code, and the blocks as segment and offset, so
  // that test and program work on the same memory.
  void Start(const std::string& first_entry = "Y", Key key = kKeyF1) {
    client.nav_code() = static_cast<NavCode>(ScanCode(key));
    const FarAddressArgs block_at = FormatFarAddress(block_address);
    const FarAddressArgs link_at = FormatFarAddress(link_address);
    pc.StartProgram("KZSCREEN.EXE", {block_at.segment, block_at.offset, "TEST", first_entry,
                                     link_at.segment, link_at.offset});
  }

  void Answer(std::string_view text, std::string_view keys = "Enter") {
    pc.Type(text);
    pc.Press(keys);
  }

  // Trailing blanks are dropped and leading ones kept, so an empty area gives "".
  static std::string TextAt(int row, int column, int width) {
    return std::string(TrimRight(ScreenText({row, column, 1, width}), " \n"));
  }
  static int SlotAt(int row, int column) { return ReadCell({row, column}).attribute; }
  std::string Log() const { return pc.Get("KZSCREEN.ERR"); }

  // Members are built from top to bottom: the PC, the blocks, the views on them, then the product,
  // which the constructor body installs.
  Pc pc;
  const FarPointer block_address = *AllocateSharedBlock(), link_address = *AllocateShellLink();
  const SharedBlock client = *OpenSharedBlock(block_address);
  const ShellLink link = *OpenShellLink(link_address);
  sample::input::Screens product = FixtureScreens();
};

}  // namespace zarpo::test
