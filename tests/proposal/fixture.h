// A client, a small product and the sample's menus, for running the proposal printer.
#pragma once

#include <algorithm>
#include <string>

#include "common/decimal_year.h"
#include "common/far_address_args.h"
#include "common/fkey_record.h"
#include "common/screen_config.h"
#include "common/shared_block.h"
#include "common/text.h"
#include "sample/formats/report_files.h"
#include "tests/support/pc.h"

namespace zarpo::test {

// A count of zero gives an empty text, which some expected pages rely on.
inline std::string Times(int count, std::string_view text) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

// A line of the proposal's own text, as it is written.
inline std::string TextLine(std::string_view text) { return FitLeft(text, 78) + "\r\n"; }

// A row of the screen, counted from 1, without the blanks on its right.
inline std::string ScreenRow(int row, int column = 1, int columns = 80) {
  // ScreenText counts from 0 and ends a row with a line break, which is trimmed together with the
  // blanks.
  return std::string(TrimRight(ScreenText({row - 1, column - 1, 1, columns}), " \n"));
}

inline Attribute AttributeAt(int row, int column) {
  return ReadCell({row - 1, column - 1}).attribute;
}

// Ann Lee is 70. Column c holds 1000 c + y in each year y that has values: two columns, three
// years.
class ProposalTest : public testing::Test {
 protected:
  // The sample is installed first, so that the files written after it replace its own. Install
  // comes at the end and turns the product below into report files.
  ProposalTest() {
    pc.InstallSample();
    std::string keys;
    // Ten records, one for each key, of which the fifth is switched to 0.
    for (int key = 1; key <= 10; ++key) keys += Blanks(18) + (key == 5 ? "0\r\n" : "1\r\n");
    pc.Put(kFKeyFile, keys);
    SetPrinter(PrinterType::kEpson, PrintMode::kStandard);
    // In order: thousands separators, dollar signs, calendar years, the last year shown, page
    // footers, and the E.O.Y line in the headings.
    SetOptions(R"("Y","N","N","ALL","Y","N")");

    block.nav_code() = NAV_PRINT;
    block.int_vars[1] = 70;
    block.int_vars[2] = 7;  // The report.
    block.int_vars[4] = 1;  // The starting year.
    block.real_vars[3] = 100000;
    block.real_vars[5] = decimal_year_from_date({1991, 3, 7});
    block.char_vars[1] = {'f', 0};
    SetText(1, "Ann");
    SetText(2, "Lee");
    SetColumns(2, 3);
    Install();
  }

  void SetText(int variable, std::string_view text) {
    // A variable takes 22 bytes: a leading blank, 20 characters padded with blanks, and a zero.
    std::ranges::copy(' ' + FitLeft(text, 20) + '\0', block.text_vars[variable].begin());
  }

  void SetColumns(int count, int years) {
    // Columns are added or overwritten; those beyond the count keep their marks and values, so a
    // smaller count does not remove any. Year 3 of column 7 holds 7003.
    for (int column = 1; column <= count; ++column) {
      block.column_map[1][column] = 1;
      std::ranges::copy(std::string_view(" Cash"), block.column_headings[3][column].begin());
      std::ranges::copy(Format(" No.%d", column), block.column_headings[4][column].begin());
      for (int year = 1; year <= years; ++year) {
        block.column_values[column][year] = 1000 * column + year;
      }
    }
  }

  void SetPrinter(PrinterType type, PrintMode mode) {
    config.printer_type = type;
    config.print_mode = mode;
    // The program reads the file and not this object, so a change to config has no effect until it
    // is written here.
    pc.Put(kScreenConfigFile, EncodeScreenConfig(config));
  }

  void SetOptions(const std::string& first_six) {
    // The argument holds six quoted answers without a comma at the end; two more are appended to
    // make the eight announced in the first line.
    pc.Put("GLOBAL.JXR", "8\r\n" + first_six + R"(,"C","CLIENT")");
  }

  void Install() {
    // Has to be called again after a change to product, since the program sees the files made from
    // it.
    for (const auto& [name, bytes] : sample::ReportFiles(product)) pc.Put("T.PDF\\" + name, bytes);
  }

  // Starts afresh with no paper printed, and types some keys.
  void Start(std::string_view typed = "") {
    std::filesystem::remove(pc.root() / "LPT1.PRN");
    // The program gets the address of the test's own block. Values set before Start reach it, and
    // what it stores, such as nav_code, can be read from block afterwards.
    const auto [segment, offset] = FormatFarAddress(address);
    pc.StartProgram("KZPRINT.EXE", {segment, offset, "t"});
    pc.Type(typed);
  }

  Pc pc;
  // Members are initialised in the order declared, and block needs this address.
  FarPointer address = *AllocateSharedBlock();
  SharedBlock block = *OpenSharedBlock(address);
  ScreenConfig config = BuiltInScreenConfig();
  // The numbers here have to agree with the variables filled in the constructor: age is integer 1,
  // the starting year integer 4, the face amount real 3 and the date real 5.
  sample::ProposalSource product{
      .fields = {{"age", {FieldKind::kInteger, 1}},
                 {"report", {FieldKind::kInteger, 2}},
                 {"columns", {FieldKind::kInteger, 3}},
                 {"start", {FieldKind::kInteger, 4}},
                 {"face", {FieldKind::kAmount, 3}},
                 {"date", {FieldKind::kDate, 5}}},
      .report_selection = "report",
      .date_selection = "date",
      .default_column = "columns",
      .starting_year = "start",
      .reports = {{.selection = "7",
                   .graph_number = 2,
                   .page_top = "TOP {date}",
                   .page_bottom = "BOTTOM",
                   .cover = "@senior",
                   .introduction = "Face {face}",
                   .after_value_page = "More",
                   .after_values = "Done",
                   .closing = "Sign here"}},
      .paragraphs = {{"senior", {{"age", sample::Comparison::kAtLeast, "60"}}, "Aged {age}"}},
  };
};

// The letters of the sample's menus.
constexpr std::string_view kQuickTable = "a", kShowProposal = "b", kOptions = "g";
// The first of two letters opens a submenu and the second chooses in it. These letters suit the
// full report; a report of text alone has a menu of its own.
constexpr std::string_view kPrintAll = "ca", kPrintValues = "cb", kPrintClosing = "cc";
constexpr std::string_view kShowGraph = "d", kPrintGraph = "e";
constexpr std::string_view kExportDif = "fa", kExportText = "fb", kExportAnalysis = "fc";

}  // namespace zarpo::test
