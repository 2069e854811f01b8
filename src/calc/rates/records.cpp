/*
 * Turns a rule and the client's key into a range of records, and those records into amounts among
 * the rate values. The selection comes first and checks the rule's fields; reading, unpacking and
 * splitting then run once for each row and rely on those checks. Splitting in particular does not
 * test its digits or targets again, so it must be given only rows of a selection that reported no
 * problem.
 */
#include "calc/rates/records.h"

#include <algorithm>
#include <span>

#include "common/numbers.h"
#include "common/text.h"

namespace zarpo::calc {
namespace {

constexpr int kMostTriangularKeys = 105;

std::span<const RateFieldDesc> FieldsOf(const RateFileRule& rule) {
  return std::span(rule.fields).first(rule.field_count);
}

bool HasDigits(const RateFieldDesc& field) {
  return field.use == FieldUse::kSkip || field.use == FieldUse::kTake;
}

RateSelection ChooseRecords(const RateFileRule& rule, int key) {
  const auto run = [](std::int64_t first, int rows) {
    return RateSelection{.first_record = static_cast<std::uint32_t>(first),
                         .rows = std::max(rows, 0)};
  };
  const std::int64_t earlier_keys = key - rule.lowest_key;
  // Where keys have runs of records, that of key 0 starts the file even if there are lower keys.
  const std::int64_t earlier_runs = key == 0 ? 0 : earlier_keys;
  const int per_key = rule.records_per_key;
  switch (rule.layout) {
    case RateLayout::kOneRecord:
      // With lowest key 20, key 63 has record 43.
      return run(earlier_keys, 1);
    case RateLayout::kToLastKey:
      // With keys 20 to 65, key 63 starts at record 43 and takes 3 rows, for keys 63, 64 and 65.
      return run(earlier_keys, rule.highest_key - key + 1);
    case RateLayout::kTriangular:
      if (rule.highest_key - rule.lowest_key >= kMostTriangularKeys) return {Problem::kTooManyKeys};
      // With lowest key 0 and 10 records per key, key 3 starts after runs of 10, 9 and 8: 3 * 10 -
      // 3 = 27. Its own run has 7 rows.
      return run(earlier_runs * per_key - earlier_runs * (earlier_runs - 1) / 2, per_key - key);
    case RateLayout::kRectangular:
      return run(earlier_runs * per_key, per_key);
  }
  return {};
}

Problem CheckFields(const RateFileRule& rule, int rows) {
  // Must come before the loop, as the span of fields may not be longer than the array.
  if (rule.field_count > rule.fields.size()) return Problem::kTooManyFields;
  int position = 0;
  for (const RateFieldDesc& field : FieldsOf(rule)) {
    if (!HasDigits(field)) continue;
    position += field.width;
    // The position counts skipped fields as well, since they use up digits too.
    if (field.width > RateFieldDesc::kWidest || position > rule.digits) return Problem::kBadField;
    if (field.use == FieldUse::kSkip) continue;
    if (field.decimals > field.width) return Problem::kTooManyDecimals;
    // Row 0 goes to the target and each later row to the next element, so the last one used is
    // target + rows - 1.
    if (field.target + rows > int{std::tuple_size_v<RateValues>}) return Problem::kNoSuchElement;
  }
  return Problem::kNone;
}

}  // namespace

RateSelection SelectRates(const RateFileRule& rule, const CcdTable& tables) {
  const std::byte* key_element = FindWord(tables, rule.key);
  if (key_element == nullptr) return {Problem::kNoSuchElement};
  // Keys are signed: the word 65535 is key -1.
  const auto key = static_cast<std::int16_t>(WordAt(key_element));
  if (key < rule.lowest_key || key > rule.highest_key) return {};

  RateSelection selection = ChooseRecords(rule, key);
  // A refused layout also has no rows, and its problem goes out with the selection.
  if (selection.rows == 0) return selection;
  const std::byte* sex_code = FindWord(tables, rule.sex_code);
  if (sex_code == nullptr) return {Problem::kNoSuchElement};
  selection.halves = WordAt(sex_code) == 0 ? 1 : 2;
  selection.half = *sex_code == std::byte{'F'} ? 1 : 0;
  selection.problem = CheckFields(rule, selection.rows);
  return selection;
}

std::optional<std::string_view> ReadRateRecord(std::string_view file, int digits,
                                               const RateSelection& selection, int row) {
  // An odd digit takes a whole byte, so 5 digits need 3. The sums are 64 bits wide so that a high
  // record number cannot wrap round and pass the size check.
  const std::uint64_t half_size = (digits + 1) / 2, data_size = half_size * selection.halves;
  const std::uint64_t record = std::uint64_t{selection.first_record} + row;
  const std::uint64_t start = record * (data_size + kLineEnd.size());
  // The line end is left out of the check, so the last record may lack one.
  if (start + data_size > file.size()) return std::nullopt;
  return file.substr(start + selection.half * half_size, half_size);
}

std::optional<std::string> UnpackRateDigits(std::string_view bytes, int digits) {
  std::string text;
  for (const unsigned char byte : bytes) {
    // Both 12 and 172 stand for the digits 12. Bytes from 100 to 159 fit neither form and are
    // refused below.
    const int pair = byte >= kDigitPairBias ? byte - kDigitPairBias : byte;
    if (pair > 99) return std::nullopt;
    // An odd last digit may be stored in either place: 50 and 5 both give "5".
    const bool is_single = Length(text) + 1 == digits;
    if (!is_single || pair >= 10) text += static_cast<char>('0' + pair / 10);
    if (!is_single || pair < 10) text += static_cast<char>('0' + pair % 10);
  }
  return text;
}

void SplitRateFields(const RateFileRule& rule, std::string_view digits, int row,
                     const CcdTable& tables) {
  for (const RateFieldDesc& field : FieldsOf(rule)) {
    if (!HasDigits(field)) continue;
    if (field.use == FieldUse::kTake) {
      std::string number(digits.substr(0, field.width));
      // With 2 decimals, 12345 becomes 123.45. Decimals never exceed the width, so the position
      // cannot fall before the start.
      if (field.decimals > 0) number.insert(number.size() - field.decimals, 1, '.');
      const Operand target{kRateValues, static_cast<MstepIndex>(field.target + row)};
      StoreAmount(FindAmount(tables, target), LeadingNumber(number));
    }
    digits.remove_prefix(field.width);
  }
}

}  // namespace zarpo::calc
