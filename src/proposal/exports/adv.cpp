/*
 * Builds the binary file for the analysis program, along with its directory and name. AdvFile
 * writes one header about the client and policy, then a record for each year it covers. The order
 * and widths of the writes are the file's layout, so a change to either shifts what follows. One
 * amount that does not fit discards the whole file.
 */
#include "proposal/exports/adv.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "common/bytes.h"
#include "proposal/data/people.h"

namespace zarpo::proposal {
namespace {

constexpr int kSexVariable = 1, kClassVariable = 25;        // CharVars
constexpr int kAmountVariable = 3, kThousandsVariable = 9;  // RealVars

// The report column behind each value of a year's record, counted from 1; 0 for none.
using RecordColumns = std::array<int, 5>;

// Which table columns supply the five amounts depends on the default column; values other than 2
// and 30 share the last row.
RecordColumns ColumnsFor(int default_column) {
  if (default_column == 2) return {8, 0, 4, 6, 4};
  if (default_column == 30) return {1, 0, 3, 4, 3};
  return {1, 0, 4, 6, 4};
}

std::string_view ClassName(char letter) {
  if (letter == 'P') return "PERFERRED";  // The analysis program knows it by this spelling.
  return letter == 'N' ? "NON SMOKER" : "SMOKER";
}

// The range is tested before the cast, which would be undefined for a value outside it. NaN fails
// both comparisons and is refused too.
[[nodiscard]] bool WriteAmount(ByteWriter& out, double value) {
  const double whole = std::nearbyint(value);
  const bool fits = whole >= INT32_MIN && whole <= INT32_MAX;
  if (fits) out.I32(static_cast<std::int32_t>(whole));
  return fits;
}

[[nodiscard]] bool WriteHeader(ByteWriter& out, std::string_view product, SharedBlock block,
                               int issue_age) {
  const auto letter = [&](int variable) { return UpperCase(block.char_vars[variable][0]); };
  const ClientName client = ReadClientName(block);
  out.Text(product, 74, '\0').I16(0).I16(14).I16(0).U8(0);
  out.Text(client.first + client.last, 36, '\0').I16(issue_age);
  out.Text(letter(kSexVariable) == 'M' ? "MALE" : "FEMALE", 8, '\0');
  out.Text(ClassName(letter(kClassVariable)), 11, '\0');
  // The second amount is held in thousands, so 2.5 is written as 2500. If the first does not fit,
  // the second is not written at all, which does not matter because the caller then drops the
  // bytes.
  const bool fits = WriteAmount(out, block.real_vars[kAmountVariable]) &&
                    WriteAmount(out, block.real_vars[kThousandsVariable] * 1000);
  out.Text(" ", 12, '\0').I16(1);
  return fits;
}

}  // namespace

std::optional<std::string> AdvDirectory(std::string_view drive) {
  // Blanks around the letter and its case do not matter: " c " gives the directory on drive C.
  const std::string letter = UpperCase(Trim(drive));
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') return std::nullopt;
  return letter + ":\\ZARPO\\VORDEX\\";
}

std::optional<std::string> AdvFileName(std::string_view name) {
  name = Trim(name);
  if (name.empty() || name.find_first_of("\\/:.*?<>|") != name.npos) return std::nullopt;
  return std::string(name) + ".ADV";
}

std::optional<std::string> AdvFile(std::string_view product, SharedBlock block,
                                   const TableView& view, int default_column) {
  const ValueTable& table = view.table;
  ByteWriter out;
  if (!WriteHeader(out, product, block, table.issue_age)) return std::nullopt;
  for (int year = view.first_year; year < view.last_year_shown; ++year) {
    out.I16(year);
    for (const int column : ColumnsFor(default_column)) {
      // A column of 0, or one beyond those selected, is written as 0 and not left out, so that
      // each record keeps its year and five amounts. With six columns in the table, a request for
      // column 8 gives 0.
      const bool loaded = column >= 1 && column <= table.column_count();
      if (!WriteAmount(out, loaded ? table.columns[column - 1].values[year] : 0))
        return std::nullopt;
    }
  }
  return out.bytes();
}

}  // namespace zarpo::proposal
