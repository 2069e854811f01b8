/*
 * Turns the machine's screen into a picture, a PNG file or UTF-8 text. TakePicture draws the text
 * screen cell by cell from the font, or translates the pixels of a graphics mode one by one. Both
 * ways store only numbers from 0 to 15, and WritePng relies on that when it looks them up in
 * kPalette without a check. ScreenText does without a picture and reads the character cells
 * themselves.
 */
#include "host/picture.h"

#include <png.h>

#include "platform/code_page.h"
#include "platform/font.h"
#include "platform/machine.h"

namespace zarpo::host {

// clang-format off
const std::array<Rgb, 16> kPalette = {{
    {0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
    {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
    {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
    {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
}};
// clang-format on

namespace {

constexpr std::uint8_t kCyan = 11, kMagenta = 13, kWhite = 15;
constexpr int kCellWidth = 8, kCellHeight = 16, kCursorTop = 13, kCursorBottom = 14;

void DrawCell(Picture& picture, Position at, Cell cell, bool with_cursor, bool blink_lit) {
  const CellColours colours = ColoursOf(cell.attribute, InstalledAdapter());
  // A blinking character in its dark phase is drawn as a blank, so its background stays.
  const auto glyph = Glyph(colours.blinks && !blink_lit ? ' ' : cell.character, kCellHeight);
  for (int y = 0; y < kCellHeight; ++y) {
    // The cursor is two full lines, 13 and 14 of the cell's 16, in the foreground colour of the
    // character it stands on.
    const int bits = with_cursor && y >= kCursorTop && y <= kCursorBottom ? 0xFF : glyph[y];
    // In a picture 640 pixels wide, the cell at row 1, column 2 starts at 16 * 640 + 2 * 8 =
    // 10256.
    const int start = (at.row * kCellHeight + y) * picture.width + at.column * kCellWidth;
    for (int x = 0; x < kCellWidth; ++x) {
      // The highest bit is the leftmost pixel: the shift binds first, so x = 0 tests 0x80 and x =
      // 7 tests 0x01.
      picture.colours[start + x] = bits & 0x80 >> x ? colours.foreground : colours.background;
    }
  }
}

void DrawText(Picture& picture, BlinkPhase phase) {
  const ScreenImage screen = ScreenSave();
  const bool cursor_lit = screen.cursor.visible && phase.cursor;
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      const Position at{row, column};
      DrawCell(picture, at, screen.cells[row][column], cursor_lit && at == screen.cursor.position,
               phase.text);
    }
  }
}

// Masking keeps the result within the palette whatever the pixel holds. With four colours, pixel 2
// becomes magenta, number 13.
std::uint8_t PixelColour(std::uint8_t pixel, int colours) {
  constexpr std::uint8_t kFourColours[] = {kBlack, kCyan, kMagenta, kWhite};
  if (colours == 2) return pixel != 0 ? kWhite : kBlack;
  return colours == 4 ? kFourColours[pixel & 3] : pixel & 15;
}

}  // namespace

// The low four bits are the foreground and the three above bit 3 the background: 0x1E is 14 on 1.
CellColours ColoursOf(Attribute attribute, Adapter adapter) {
  const std::uint8_t foreground = attribute & 15, background = attribute >> 4 & 7;
  const bool blinks = (attribute & kBlink) != 0;
  if (!IsMonochrome(adapter)) return {foreground, background, blinks};
  // A monochrome adapter knows only hidden, reverse, normal and bright.
  const bool dark = (foreground & 7) == 0;
  if (dark && background == kBlack) return {kBlack, kBlack, blinks};
  if (dark && background == kGrey) return {kBlack, kGrey, blinks};
  // Every other background is lost and the foreground keeps only its brightness: 0x1F becomes
  // white on black, and 0x01 grey on black.
  return {foreground > kGrey ? kWhite : kGrey, kBlack, blinks};
}

Picture TakePicture(BlinkPhase phase) {
  const Video& video = TheMachine().video;
  const VideoMode mode = video.mode;
  const ModeGeometry& geometry = GeometryOf(mode);
  Picture picture{geometry.width, geometry.height};
  picture.colours.resize(static_cast<std::size_t>(picture.width) * picture.height);
  if (mode == VideoMode::kText) {
    DrawText(picture, phase);
  } else {
    for (std::size_t i = 0; i < picture.colours.size(); ++i) {
      picture.colours[i] = PixelColour(video.pixels[i], geometry.colours);
    }
  }
  return picture;
}

bool WritePng(const Picture& picture, const std::string& path) {
  std::vector<Rgb> pixels;
  pixels.reserve(picture.colours.size());
  for (const std::uint8_t colour : picture.colours) pixels.push_back(kPalette[colour]);
  // The fields not named here become zero, as libpng requires of the opaque pointer.
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(picture.width),
                  .height = static_cast<png_uint_32>(picture.height),
                  .format = PNG_FORMAT_RGB};
  // A row stride of 0 tells libpng that the rows follow each other without padding, as they do in
  // `pixels`.
  return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

std::string ScreenText(Rect rect) {
  std::string text;
  for (int row = rect.row; row < rect.row + rect.rows; ++row) {
    std::string glyphs;
    for (int column = rect.column; column < rect.column + rect.columns; ++column) {
      glyphs += ReadCell({row, column}).character;
    }
    // Each row is converted as a whole, once its code page bytes are together.
    text += GlyphsToUtf8(glyphs) + '\n';
  }
  return text;
}

}  // namespace zarpo::host
