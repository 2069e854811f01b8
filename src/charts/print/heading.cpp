/*
 * Places a heading either as pixels in a bitmap or as a number of blanks before a line of text.
 * Large letters are copied from the font's bits on a line of 40 glyphs, while a plain heading is
 * shifted to suit the margins of the printer and screen.
 */
#include "charts/print/heading.h"

#include <algorithm>

#include "charts/data/screen_code.h"
#include "charts/print/raster_job.h"
#include "common/numbers.h"
#include "common/text.h"

namespace zarpo::charts {
namespace {

constexpr int kGlyphSize = kHeadingRows * kGlyphWidth / 8;
constexpr int kGlyphsPerLine = 40;

int LeftEdge(int length, char alignment) {
  // For ten letters the room is 30 * 16 = 480, so the text starts at 1, 241 or 481. Text longer
  // than the line makes it negative, which the caller's test of left catches.
  const int room = (kGlyphsPerLine - length) * kGlyphWidth;
  return 1 + (alignment == 'C' ? room / 2 : alignment == 'R' ? room : 0);
}

void DrawGlyph(Bitmap& picture, int left, std::string_view glyph, int colour) {
  for (int dot = 0; dot < kGlyphSize * 8; ++dot) {
    // The shift binds tighter than the mask. Dot 19 is bit 0x10 of byte 2 and lands in column 3 of
    // row 1. Clear bits leave the picture as it was.
    if (glyph[dot / 8] & 0x80 >> dot % 8) {
      picture.Set(left + dot % kGlyphWidth, dot / kGlyphWidth, colour);
    }
  }
}

}  // namespace

std::string FontFileName(int font) {
  return Format("FONT%d.FNT", font >= 1 && font <= 9 ? font : 1);
}

bool DrawLargeHeading(Bitmap& picture, std::string_view text, std::string_view font, char alignment,
                      int colour) {
  int left = LeftEdge(Length(text), alignment);
  // The last column of a full line lies just outside, and glyphs leave it blank.
  if (left < 0 || left + Length(text) * kGlyphWidth > picture.width() + 1) return false;
  // Unsigned, since codes above 127 would otherwise be negative and pass for blanks.
  for (const unsigned char character : text) {
    if (character >= kFirstGlyph) {
      const std::string_view glyph =
          Slice(font, (character - kFirstGlyph) * kGlyphSize, kGlyphSize);
      // Glyphs already drawn stay in the picture when this fails.
      if (Length(glyph) < kGlyphSize) return false;
      DrawGlyph(picture, left, glyph, colour);
    }
    left += kGlyphWidth;
  }
  return true;
}

int PlainHeadingIndent(int length, char alignment, const PrinterModel& printer, int screen_code) {
  using enum PrinterFamily;
  const bool wide = screen_code == kScreenHercules;
  // These printers start their graphics behind a tab.
  const bool tabbed =
      printer.family == kNinePin || printer.family == kTwentyFourPin || printer.family == kSevenPin;
  const int coarse_shift = wide && printer.coarse;
  const int colour_shift = wide && printer.family == kTwentyFourPin && printer.colour_ribbon;
  const int six_bit_shift = printer.family == kSixBit;

  int indent = 0;
  if (alignment == 'R') {
    // The flags count as 0 or 1 here. A tabbed printer with a wide screen has a margin of 12 - 5 =
    // 7, so ten letters are indented by 77 - 7 - 10 = 60.
    const int right_margin = (tabbed ? 12 : 0) - (wide ? 5 : 0) + 2 * six_bit_shift;
    indent = 77 - right_margin - length;
  } else if (alignment == 'L') {
    indent = (tabbed ? 12 : 3) - (wide ? 4 : 0) + 2 * (coarse_shift + colour_shift) + six_bit_shift;
  } else {
    const int centre = (printer.family == kInkJet ? 41 : 39) + coarse_shift + colour_shift;
    indent = RoundToInt(centre - length / 2.0);
  }
  // A heading too long for its place starts at the left edge.
  return std::max(indent, 0);
}

}  // namespace zarpo::charts
