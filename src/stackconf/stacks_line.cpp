/*
 * Does the text work for the stacks utility without touching files. ParseOption reads the option
 * from the joined command line, and WithStacks rebuilds a configuration line by line around the
 * new setting.
 */
#include "stackconf/stacks_line.h"

#include <utility>

#include "common/text.h"

namespace zarpo::stackconf {
namespace {

constexpr std::string_view kCommand = "STACKS";

std::string_view TrimControlCodes(std::string_view line) {
  while (!line.empty() && static_cast<unsigned char>(line.back()) < ' ') line.remove_suffix(1);
  return line;
}

}  // namespace

std::optional<Option> ParseOption(std::string_view argument) {
  constexpr std::string_view kAllOptions = "/1 /2 /R";
  // The order decides when several options are given: "/2 /R" restores, and "/1 /2" means option
  // one.
  constexpr std::pair<std::string_view, Option> kByPrecedence[] = {
      {"/R", Option::kRestore}, {"/1", Option::kOne}, {"/2", Option::kTwo}};
  const std::string upper = UpperCase(argument);
  // The text must occur in the list as it stands, so "/r" and "/1 /2" pass and "/3" does not. An
  // empty text or a lone "/" passes here too, but holds no option and ends at the last return.
  if (kAllOptions.find(upper) == kAllOptions.npos) return std::nullopt;
  for (const auto& [text, option] : kByPrecedence) {
    if (upper.find(text) != upper.npos) return option;
  }
  return std::nullopt;
}

std::string WithStacks(std::string_view configuration, std::string_view setting) {
  const std::string new_line = std::string(kCommand).append("=").append(setting);
  std::string result;
  bool replaced = false;
  // Not SplitLines: what follows an end-of-file mark is the user's too, and must not be lost.
  while (!configuration.empty()) {
    const std::string_view piece = UpTo(configuration, '\n');
    const bool has_line_feed = piece.size() < configuration.size();
    configuration.remove_prefix(piece.size() + (has_line_feed ? 1 : 0));
    const std::string_view line = TrimControlCodes(piece);
    // A last piece of nothing but control codes, such as a lone end-of-file mark, is dropped, so
    // that an added STACKS line does not come after it.
    if (line.empty() && !has_line_feed) break;
    const bool is_stacks = UpperCase(TrimLeft(line)).starts_with(kCommand);
    result.append(is_stacks ? new_line : line).append(kLineEnd);
    replaced = replaced || is_stacks;
  }
  if (!replaced) result.append(new_line).append(kLineEnd);
  return result;
}

}  // namespace zarpo::stackconf
