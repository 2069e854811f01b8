// Lines of text, without their line ends.
#pragma once

#include <string>
#include <vector>

#include "common/text.h"

namespace zarpo::proposal {

using Lines = std::vector<std::string>;

// The width of the proposal's text, which is what fits into the viewer's frame.
constexpr int kTextWidth = 78;

inline void Append(Lines& lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// As a text file holds them.
inline std::string JoinLines(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append(kLineEnd);
  return text;
}

}  // namespace zarpo::proposal
