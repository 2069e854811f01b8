// The two ways to set a heading on paper: as a picture of large letters, or as a line of text.
#pragma once

#include <string>
#include <string_view>

#include "charts/data/printer_code.h"
#include "charts/print/bitmap.h"

namespace zarpo::charts {

// A font file holds one glyph after the other from this character on. A glyph is kHeadingRows rows
// of two bytes, with the leftmost pixel in bit 7 of the first.
constexpr int kFirstGlyph = '!';
constexpr int kGlyphWidth = 16;

// Any number but 1 to 9 stands for font 1.
std::string FontFileName(int font);

// Draws at the top of the picture. Fails when the text is too wide for it, or the font ends before
// one of its glyphs.
[[nodiscard]] bool DrawLargeHeading(Bitmap& picture, std::string_view text, std::string_view font,
                                    char alignment, int colour);

// The blanks before a plain heading that line it up with the graph of this printer and screen.
int PlainHeadingIndent(int length, char alignment, const PrinterModel& printer, int screen_code);

}  // namespace zarpo::charts
