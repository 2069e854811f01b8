// The client's data and the results, which the shell holds and its children use in place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/memory.h"
#include "platform/program.h"

namespace zarpo {

// Element 0 of each array, and row 0 of each matrix, carries no client data.
constexpr int kLastVariable = 100, kLastPolicyYear = 105, kLastReportColumn = 19;
constexpr int kHeadingLines = 4, kYearTables = 5;

using YearRow = std::array<double, kLastPolicyYear + 1>;
using CharCell = std::array<char, 2>;      // The character is the first byte.
using TextCell = std::array<char, 22>;     // A blank, and then the text.
using HeadingCell = std::array<char, 11>;  // The heading is bytes 1 to 9.

using IntVars = std::array<std::int16_t, kLastVariable + 1>;
using RealVars = std::array<double, kLastVariable + 1>;
using CharVars = std::array<CharCell, kLastVariable + 1>;
using TextVars = std::array<TextCell, kLastVariable + 1>;
using InputTables = std::array<YearRow, kYearTables + 1>;
using ColumnHeadings =
    std::array<std::array<HeadingCell, kLastReportColumn + 1>, kHeadingLines + 1>;
using ColumnMap = std::array<std::array<std::int16_t, kLastReportColumn + 1>, 3>;
using ColumnValues = std::array<YearRow, kLastReportColumn + 1>;
using CalcTables = std::array<YearRow, kYearTables + 1>;
using ResultVars = std::array<double, kLastVariable + 1>;
using CalcBytes = std::array<std::uint8_t, 21>;
using SpareBytes = std::array<std::uint8_t, 9>;

// What is to run next: mostly the scan code of the key that asked for it. F2 to F6, which lie
// between NAV_SCREENS and NAV_BACK, start the input screens on that key.
using NavCode = std::int16_t;
constexpr NavCode NAV_NONE = 0, NAV_NO_MEMORY = 2;
constexpr NavCode NAV_SCREENS = 0x3B, NAV_BACK = 0x41, NAV_CALC = 0x42, NAV_FILEKIT = 0x43;
constexpr NavCode NAV_EXIT = 0x44, NAV_PRINT = 0x46, NAV_MENU = 0x68;

// A view of the shell's memory, cheap to copy. The members are in the order of their slots.
struct SharedBlock {
  IntVars& int_vars;
  RealVars& real_vars;
  CharVars& char_vars;
  TextVars& text_vars;
  InputTables& input_tables;
  ColumnHeadings& column_headings;
  ColumnMap& column_map;
  ColumnValues& column_values;
  CalcTables& calc_tables;
  ResultVars& result_vars;
  CalcBytes& calc_bytes;
  SpareBytes& spare_bytes;

  NavCode& nav_code() const { return int_vars[0]; }
};

// Which array holds a client variable, and how it is to be read. Files may hold other numbers.
enum class FieldKind : std::int16_t {
  kEmpty = 0,
  kInteger = 1,     // IntVars
  kAmount = 2,      // RealVars
  kCharacter = 3,   // CharVars
  kText = 4,        // TextVars
  kLabel = 5,       // A line of text on an input screen, with no variable.
  kTwoLetters = 6,  // IntVars, as a TwoLetterCode
  kDate = 7,        // RealVars, as a DecimalYear
  kResult = 40,     // ResultVars
};

// How a control file names one client variable.
struct FieldRef {
  FieldKind kind = FieldKind::kEmpty;
  int index = 0;
  bool operator==(const FieldRef&) const = default;
};

// Allocates a block with its texts and headings blank and all else zero.
[[nodiscard]] std::optional<FarPointer> AllocateSharedBlock();

// Both fail when the address is not that of a block. The second reads FarAddressArgs.
[[nodiscard]] std::optional<SharedBlock> OpenSharedBlock(FarPointer address);
[[nodiscard]] std::optional<SharedBlock> OpenSharedBlock(const Arguments& arguments,
                                                         std::size_t index);

}  // namespace zarpo
