// A PC with a product called UL that does nothing yet, and the shell's memory to run it in.
#pragma once

#include "common/far_address_args.h"
#include "common/screen_config.h"
#include "common/shared_block.h"
#include "sample/formats/rate_table.h"
#include "sample/formats/step_writer.h"
#include "tests/support/pc.h"

namespace zarpo::test {

class Product : public testing::Test {
 protected:
  static constexpr sample::WordVar kKey = sample::IntVar(1);

  Product() {
    pc.Put(kScreenConfigFile, EncodeScreenConfig(BuiltInScreenConfig()));
    Install({});
    InstallRules({Table("RATES.DB1")});
    pc.Put("rfdata\\RATES.DB1", "*\r\n");
  }

  // One record of two digits, which go to a rate value. A "*" is 42.
  static sample::RateTable Table(const std::string& file, int target = 1) {
    return {.file = file, .key = kKey, .fields = {{sample::RateValue(target), 2}}};
  }

  void Install(const sample::StepWriter& steps) {
    for (const auto& [name, bytes] : steps.Files()) pc.Put("UL.PDF\\" + name, bytes);
  }

  void InstallRules(const std::vector<sample::RateTable>& tables) {
    std::string bytes;
    for (const sample::RateTable& table : tables) bytes += sample::Encode(RuleOf(table));
    pc.Put("UL.PDF\\RATEFILE.CTL", bytes);
  }

  // Has the steps copy the first rate values to the results, where a test can see them.
  void ExposeRates() {
    sample::StepWriter steps;
    for (int i = 0; i <= kLastVariable; ++i) steps.Set(sample::ResultVar(i), sample::RateValue(i));
    Install(steps);
  }

  // The exit code; nothing while the program waits for a key.
  std::optional<int> Calculate() {
    const FarAddressArgs words = FormatFarAddress(address);
    pc.StartProgram("KZCALC.EXE", {words.segment, words.offset, "UL"});
    return pc.ExitCode();
  }

  void ExpectFailure(const std::string& message, int exit_code) {
    ASSERT_EQ(Calculate(), std::nullopt) << message;
    EXPECT_THAT(ScreenText(), HasSubstr(message));
    pc.Press("Enter");
    EXPECT_EQ(pc.ExitCode(), exit_code) << message;
  }

  Pc pc;
  FarPointer address = *AllocateSharedBlock();
  SharedBlock block = *OpenSharedBlock(address);
};

}  // namespace zarpo::test
