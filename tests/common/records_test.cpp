/*
 * Checks stored forms that must keep their layout: decimal dates, the block of arrays reached
 * through far pointers, and the settings and agent records. The last test runs the printer warning
 * as a program and answers it with keys.
 */
#include <chrono>
#include <cmath>

#include "common/agent_record.h"
#include "common/decimal_year.h"
#include "common/far_address_args.h"
#include "common/printer_ready.h"
#include "common/screen_config.h"
#include "common/shared_block.h"
#include "common/text.h"
#include "tests/support/pc.h"

namespace zarpo::test {
namespace {

TEST(DecimalYear, EveryDateComesBack) {
  using namespace std::chrono;
  for (sys_days day = 1860y / 1 / 1; day <= 3000y / 12 / 31; ++day) {
    const year_month_day civil(day);
    const Date date{static_cast<int>(civil.year()), static_cast<int>(unsigned{civil.month()}),
                    static_cast<int>(unsigned{civil.day()})};
    // ASSERT stops at the first bad date; there are over 400,000 of them.
    ASSERT_EQ(date_from_decimal_year(decimal_year_from_date(date)), date);
  }
}

TEST(DecimalYear, TypedDatesAreCheckedAndCountOn) {
  EXPECT_EQ(decimal_year_from_text("01011860"), 0.0);
  // Years count from 1860, and December 31 of a leap year is day 365 of 366, counted from zero.
  EXPECT_NEAR(decimal_year_from_text("12312000").value_or(0), 140 + 365.0 / 366, 1e-12);
  // A day up to 31 is accepted in any month and runs on: February 30, 2000 is March 1.
  EXPECT_EQ(decimal_year_to_text(decimal_year_from_text("02302000").value_or(0)), "03012000");
  for (const char* text : {"", "00011990", "13011990", "01321990", "01011859", "01013001"}) {
    EXPECT_FALSE(decimal_year_from_text(text)) << text;
  }
  EXPECT_EQ(decimal_year_to_text(NAN), "01011860");
}

TEST(SharedBlock, SlotsPointToSeparateArraysOfTheirSizes) {
  Pc pc;
  const FarPointer address = AllocateSharedBlock().value_or(FarPointer{});
  const auto& slots = *ObjectAt<std::array<FarPointer, 13>>(address);
  // Bytes needed by each slot's array. Entry 0 is a filler, as slot 0 is null, and slot 12 has no
  // successor to measure against.
  const int sizes[] = {0, 202, 808, 202, 2222, 5088, 1100, 120, 16960, 5088, 808, 21};
  // Segments overlap, so only segment * 16 + offset can be compared.
  const auto linear = [](FarPointer pointer) { return pointer.segment * 16 + pointer.offset; };
  EXPECT_EQ(slots[0], FarPointer{});
  for (int slot = 1; slot < 12; ++slot) {
    EXPECT_GE(linear(slots[slot + 1]) - linear(slots[slot]), sizes[slot]) << slot;
  }

  const FarAddressArgs text = FormatFarAddress(address);
  const std::optional<SharedBlock> block = OpenSharedBlock({text.segment, text.offset}, 0);
  ASSERT_TRUE(block);
  block->result_vars[0] = 2.5;
  // A write through the opened block must show up behind the raw pointer, which proves both reach
  // the same memory.
  EXPECT_EQ(*ObjectAt<double>(slots[10]), 2.5);
  EXPECT_FALSE(OpenSharedBlock({"9000", "0000"}, 0));
  EXPECT_FALSE(OpenSharedBlock({text.segment}, 0));
}

TEST(Settings, FieldsLieWhereTheFilesHaveThem) {
  ScreenConfig config = BuiltInScreenConfig();
  config.agent_state = EncodeTwoLetters("CA");
  // The first letter is the high byte, so CA is stored as AC. The length 8 is given because the
  // literal contains zero bytes.
  EXPECT_EQ(EncodeScreenConfig(config).substr(56, 8), std::string("\1\0\2\0\0\0AC", 8));

  // ILL is cut to its two columns. The 113 blanks are the remaining 28 of the first name, 64 of
  // address and 21 of city.
  EXPECT_EQ(EncodeAgentRecord({.first_name = "Dana", .state = "ILL", .extension = "7"}),
            Blanks(32) + "Dana" + Blanks(113) + "IL" + Blanks(19) + "7   ");
}

TEST(PrinterReady, WarningWaitsForEscOrCapitalI) {
  for (const auto& [key, goes_on] : {std::pair{kKeyEsc, false}, {Key{'I'}, true}}) {
    Pc pc;
    // A directory under the printer file's name can't be written to, which makes the printer not
    // ready.
    std::filesystem::create_directory(pc.root() / "LPT1.PRN");
    pc.Start([] { return WaitPrinterReady(1); });
    EXPECT_EQ(ScreenText({.row = 9, .column = 24, .rows = 2, .columns = 31}),
              "WARNING:  PRINTER IS NOT READY.\n"
              "Press [ESC] to cancel printing,\n");
    // A small i must do nothing; if it counted as I, the Esc case would end with the wrong code.
    pc.Type("i");
    pc.PressKey(key);
    EXPECT_EQ(pc.ExitCode(), goes_on);
  }
}

}  // namespace
}  // namespace zarpo::test
