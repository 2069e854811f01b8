/*
 * Draws small characters by using each pixel row of a glyph as the dash pattern of a short line.
 * Plain text runs from left to right, while scale labels are split into digits first and set from
 * the right, so that they line up at that end. Both place a character by the middle of its foot.
 */
#include "charts/draw/pixel_text.h"

#include <cmath>
#include <string>

#include "common/numbers.h"
#include "common/text.h"
#include "platform/font.h"

namespace zarpo::charts {
namespace {

constexpr int kRowsAboveFoot = 6;  // Of a glyph's 8, counted as often as each is drawn.

void DrawCharacter(Drawing& drawing, Point at, char character) {
  const int repeat = drawing.sheet.text_scale;
  // With the foot on row 100, a glyph covers rows 94 to 101 at scale 1, and 88 to 103 at scale 2.
  int y = at.y - kRowsAboveFoot * repeat;
  // The font's zero has a stroke through it.
  for (const std::uint8_t row : Glyph(character == '0' ? 'O' : character, kPixelTextHeight)) {
    for (int i = 0; i < repeat; ++i, ++y) {
      // The line has eight pixels, one for each bit of the glyph row, which is shifted into the
      // upper byte of the pattern.
      drawing.canvas.DrawLine({at.x - 3, y}, {at.x + 4, y}, kWhite,
                              static_cast<LineStyle>(row << 8));
    }
  }
}

struct LabelDigits {
  std::string whole;
  char tenth;
  bool negative;
};

// Rounds by hand so that a carry reaches the whole part: 2.96 gives 10 tenths, which become a
// whole of 3 and a tenth of 0. Without tenths the fraction is dropped. A value shown as 0, such as
// -0.04, gets no minus sign.
LabelDigits DigitsOf(float value, bool with_tenth) {
  const float whole = std::trunc(value);
  const int tenths = with_tenth ? std::abs(RoundToInt(std::floor((value - whole) * 10 + 0.5f))) : 0;
  return {.whole = Format("%.0f", std::abs(whole) + (tenths == 10 ? 1 : 0)),
          .tenth = static_cast<char>('0' + tenths % 10),
          .negative = value < 0 && (whole != 0 || tenths != 0)};
}

}  // namespace

void DrawText(Drawing& drawing, Point at, std::string_view text, float slope) {
  for (const char character : text) {
    // Past the right edge nothing more can show, but characters left of the sheet still have to
    // move the point on.
    if (at.x > drawing.sheet.width + kUsualCharWidth) return;
    if (at.x > -kUsualCharWidth) DrawCharacter(drawing, at, character);
    at = {at.x + drawing.sheet.char_width, RoundToInt(at.y - slope)};
  }
}

int LowestRowOfText(const Drawing& drawing, int y) {
  return y + (kPixelTextHeight - kRowsAboveFoot) * drawing.sheet.text_scale - 1;
}

void DrawScaleLabel(Drawing& drawing, Point right_end, float value) {
  const Scale& scale = drawing.scale;
  const int advance = drawing.sheet.char_width;
  const LabelDigits digits = DigitsOf(value / static_cast<float>(scale.divisor), scale.small());

  // Set from right to left.
  int x = right_end.x - 6;
  const auto put = [&](char character, int width) {
    DrawCharacter(drawing, {x, right_end.y}, character);
    x -= width;
  };
  if (scale.percent) {
    x -= advance - 6;
    put('%', 9);
  }
  if (scale.small()) {
    // This adds nothing at an advance of 9. Closer characters move the label right by the
    // difference.
    x += 9 - advance;
    put(digits.tenth, advance);
    put('.', advance);
  }
  for (int place = 1; place <= Length(digits.whole); ++place) {
    // 12345 is set as 5, 4, 3, the comma, 2 and 1.
    if (place == 4 && !drawing.narrow()) put(',', 8);
    put(digits.whole[digits.whole.size() - place], advance);
  }
  if (digits.negative) put('-', advance);
}

}  // namespace zarpo::charts
