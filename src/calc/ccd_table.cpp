/*
 * Turns pairs of table number and index into addresses. BuildCcdTable lays byte spans over the
 * shared block and the work tables without copying, so a store through a found element changes the
 * client's data itself. The spans are valid only while both of those exist.
 */
#include "calc/ccd_table.h"

namespace zarpo::calc {
namespace {

template <typename Array>
std::span<std::byte> BytesOf(Array& array) {
  return std::as_writable_bytes(std::span(array));
}

template <typename Matrix>
void AddRows(CcdTable& tables, TableNumber first, Matrix& matrix) {
  // Row 0 gets no number of its own. With first at 10, row 1 becomes table 10 and row 2 table 11.
  for (std::size_t row = 1; row < matrix.size(); ++row) {
    tables[first + row - 1] = BytesOf(matrix).subspan(row * sizeof matrix[0]);
  }
}

std::byte* FindElement(const CcdTable& tables, Operand operand, std::size_t size) {
  if (operand.table >= tables.size()) return nullptr;
  const std::span<std::byte> table = tables[operand.table];
  // The division counts whole elements only: the 4001 rate values allow amounts up to index 4000,
  // or words up to 16003. An empty table allows none.
  return operand.index < table.size() / size ? &table[operand.index * size] : nullptr;
}

}  // namespace

CcdTable BuildCcdTable(const SharedBlock& block, WorkTables& work) {
  CcdTable tables;
  tables[kIntVars] = BytesOf(block.int_vars);
  tables[kRealVars] = BytesOf(block.real_vars);
  tables[kCharVars] = BytesOf(block.char_vars);
  tables[kTextVars] = BytesOf(block.text_vars);
  AddRows(tables, kInputTables, block.input_tables);
  AddRows(tables, kColumnHeadings, block.column_headings);
  AddRows(tables, kColumnMap, block.column_map);
  AddRows(tables, kColumnValues, block.column_values);
  AddRows(tables, kCalcTables, block.calc_tables);
  tables[kResultVars] = BytesOf(block.result_vars);
  tables[kCalcBytes] = BytesOf(block.calc_bytes);
  tables[kRateValues] = BytesOf(work.rate_values);
  tables[kWordTable] = BytesOf(work.words);
  return tables;
}

std::byte* FindAmount(const CcdTable& tables, Operand operand) {
  return FindElement(tables, operand, sizeof(double));
}

std::byte* FindWord(const CcdTable& tables, Operand operand) {
  return FindElement(tables, operand, sizeof(std::uint16_t));
}

}  // namespace zarpo::calc
