/*
 * Decodes the column catalogue and the default column sets, tests which of them suit the client's
 * answers, and edits and hands over the chosen columns. Columns are passed about by their index in
 * the catalogue, so its records must stay in file order. Conditions on sets and on single columns
 * both go through ConditionHolds, which finds the answer by way of a prompt number.
 */
#include "frontend/screens/columns.h"

#include <algorithm>

#include "common/bytes.h"

namespace zarpo::frontend::screens {
namespace {

// The row of the column map that the input screens own.
constexpr int kSelectorRow = 1;

Comparison DecodeComparison(ByteReader& in) {
  // Braces evaluate from left to right, so the operator is read before the constant. As function
  // arguments the two reads could run in either order.
  return {static_cast<Operator>(in.I16()), std::string(in.Bytes(sizeof(double)))};
}

ColumnRecord DecodeColumnRecord(ByteReader in) {
  ColumnRecord column;
  in.At(20);
  // A line takes 11 bytes, of which the first and the last are dropped.
  for (std::string& line : column.heading) line = in.Bytes(11).substr(1, kHeadingWidth);
  column.selector = in.At(65).I16();
  column.name = in.Text(kColumnNameWidth);
  // The word at 83 is only a flag. The prompt number follows at 85, two bytes are passed over, and
  // the comparison starts at 89.
  if (in.At(83).I16() != 0) column.availability = {in.I16(), DecodeComparison(in.At(89))};
  return column;
}

DefaultColumnSet DecodeDefaultColumnSet(ByteReader in, int number) {
  DefaultColumnSet set{.number = number, .condition = {in.At(23).I16(), DecodeComparison(in)}};
  // Nineteen numbers of 2 bytes from 50 on end at 88, the record size.
  in.At(50);
  for (int& column : set.columns) column = in.I16();
  return set;
}

// Columns cannot depend on a text.
bool ConditionHolds(const ColumnCondition& condition, const PromptFile& prompts,
                    const SharedBlock& client) {
  const FieldRef variable = prompts[condition.prompt_number].variable;
  return Holds(condition.comparison, client,
               variable.kind == FieldKind::kText ? FieldRef{} : variable);
}

}  // namespace

ColumnCatalogue DecodeColumnCatalogue(std::string_view bytes) {
  return DecodeRecords(bytes, ColumnRecord::kSize, DecodeColumnRecord);
}

std::vector<DefaultColumnSet> DecodeDefaultColumnSets(std::string_view bytes) {
  // The first record is not a set. The smaller size keeps remove_prefix in bounds when the file is
  // shorter than one record.
  bytes.remove_prefix(std::min(bytes.size(), DefaultColumnSet::kSize));
  int number = 0;
  return DecodeRecords(bytes, DefaultColumnSet::kSize,
                       [&](ByteReader in) { return DecodeDefaultColumnSet(in, ++number); });
}

std::optional<DefaultColumnSet> FindDefaultSet(const std::vector<DefaultColumnSet>& sets,
                                               const PromptFile& prompts,
                                               const SharedBlock& client) {
  for (const DefaultColumnSet& set : sets) {
    // A set without a prompt number is passed over, so it cannot serve as a fallback.
    if (set.condition.prompt_number > 0 && ConditionHolds(set.condition, prompts, client)) {
      return set;
    }
  }
  return std::nullopt;
}

std::vector<int> build_available_columns(const ColumnCatalogue& catalogue,
                                         const PromptFile& prompts, const SharedBlock& client) {
  std::vector<int> available;
  for (int number = kNotUsed + 1; number < std::ssize(catalogue); ++number) {
    const std::optional<ColumnCondition>& condition = catalogue[number].availability;
    if (!condition || ConditionHolds(*condition, prompts, client)) available.push_back(number);
  }
  return available;
}

void load_columns(const CurrentColumns& columns, const ColumnCatalogue& catalogue,
                  const SharedBlock& client) {
  for (int cell = 1; cell <= kLastReportColumn; ++cell) {
    const ColumnRecord& column = catalogue[columns[cell - 1]];
    for (int line = 1; line <= kHeadingLines; ++line) {
      // copy adds no terminator. The shared block counts lines, cells and characters from 1 here,
      // so its index 0 stays as it was.
      column.heading[line - 1].copy(&client.column_headings[line][cell][1], kHeadingWidth);
    }
    client.column_map[kSelectorRow][cell] = column.selector;
  }
}

// The last edited position drops out. At position 12, the number there moves to 13, the old 13 is
// lost, and 12 becomes empty.
void InsertPosition(CurrentColumns& columns, int position) {
  std::shift_right(columns.begin() + position, columns.begin() + kEditedColumns, 1);
  columns[position] = kNotUsed;
}

// At position 12, the number from 13 moves down and 13 becomes empty. At 13 nothing moves and the
// position is just emptied.
void DeletePosition(CurrentColumns& columns, int position) {
  std::shift_left(columns.begin() + position, columns.begin() + kEditedColumns, 1);
  columns[kEditedColumns - 1] = kNotUsed;
}

}  // namespace zarpo::frontend::screens
