// The ways in which the text of a setting is read.
#pragma once

#include <string_view>

namespace zarpo::charts {

// A NUL for an empty text.
constexpr char FirstLetter(std::string_view text) { return text.empty() ? '\0' : text.front(); }

// Where the text's first character stands among the letters, counted from 1, or 0.
constexpr int LetterPosition(std::string_view letters, std::string_view text) {
  return static_cast<int>(letters.find(FirstLetter(text)) + 1);
}

// A lone blank or a leading underscore is what a form holds where nothing was typed.
constexpr std::string_view UnlessBlank(std::string_view text) {
  return text == " " || text.starts_with('_') ? "" : text;
}

}  // namespace zarpo::charts
