/*
 * Reads items by eating away the front of one view. Text() and Line() take the next piece through
 * TakeUntil, and Number() and Integer() convert what Text() gives. Quoted() and ListedLine() write
 * the same form.
 */
#include "common/items.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/text.h"

namespace zarpo {
namespace {

constexpr std::string_view kItemEnds = ",\r\n";

}  // namespace

ItemReader::ItemReader(std::string_view text) : rest_(UpTo(text, kEndOfFileMark)) {}

// Also uses up the delimiter.
std::string_view ItemReader::TakeUntil(std::string_view delimiters) {
  const std::string_view taken = rest_.substr(0, rest_.find_first_of(delimiters));
  rest_.remove_prefix(taken.size());
  // A whole line end goes as one delimiter, or its second character would yield an extra empty
  // item.
  if (!rest_.empty()) rest_.remove_prefix(rest_.starts_with(kLineEnd) ? kLineEnd.size() : 1);
  return taken;
}

std::string ItemReader::Text() {
  if (AtEnd()) ok_ = false;
  rest_ = TrimLeft(rest_);
  if (!rest_.starts_with('"')) return std::string(TakeUntil(kItemEnds));
  rest_.remove_prefix(1);
  const std::string_view text = TakeUntil("\"");
  // Drops what stands between the closing quote and the next delimiter, so "AB"x,5 gives AB and
  // then 5.
  TakeUntil(kItemEnds);
  return std::string(text);
}

double ItemReader::Number() { return LeadingNumber(Text()); }

int ItemReader::Integer() { return RoundToInt(Number()); }

std::string ItemReader::Line() {
  if (AtEnd()) ok_ = false;
  return std::string(TakeUntil(kLineEnd));
}

void ItemReader::Skip(int items) {
  for (int i = 0; i < items && ok_; ++i) Text();
}

std::string Quoted(std::string_view text) {
  std::string inside(text);
  std::ranges::replace(inside, '"', '\'');
  return '"' + inside + '"';
}

std::string ListedLine(std::initializer_list<std::string> items) {
  std::string line;
  for (const std::string& item : items) {
    if (&item != items.begin()) line += ',';
    line += item;
  }
  return line.append(kLineEnd);
}

}  // namespace zarpo
