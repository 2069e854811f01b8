/*
 * Converts the whole text first and then puts a CR before each LF, so that A, LF, B ends as A, CR,
 * LF, B.
 */
#include "sample/formats/dos_text.h"

#include <cstdlib>
#include <iostream>

#include "platform/code_page.h"

namespace zarpo::sample {

std::string DosText(std::string_view text) {
  const std::optional<std::string> converted = FromUtf8(text);
  if (!converted) {
    std::cerr << "Code page 437 cannot hold this text:\n" << text << '\n';
    std::abort();
  }
  std::string bytes;
  for (const char character : *converted) {
    if (character == '\n') bytes += '\r';
    bytes += character;
  }
  return bytes;
}

}  // namespace zarpo::sample
