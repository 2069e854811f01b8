#include "platform/font.h"

#include <fstream>
#include <iterator>
#include <map>

#include "tests/support/pc.h"

namespace zarpo::test {
namespace {

// A PSF1 font as packaged: a header of four bytes, the last of them the glyph height, and then the
// glyphs of the 256 codes.
struct PackagedFont {
  explicit PackagedFont(const std::string& name) {
    std::ifstream in(ZARPO_CONSOLE_FONTS "/" + name + ".psf", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }

  int Height() const { return bytes.size() > 4 ? static_cast<std::uint8_t>(bytes[3]) : 0; }
  std::string GlyphAt(int code) const { return bytes.substr(4 + code * Height(), Height()); }

  std::string bytes;
};

TEST(Font, PixelGlyphsAreThoseOfCodePage437) {
  // Where the code page 865 fonts differ from code page 437, the cp850 fonts have the glyph.
  const std::map<int, int> from_cp850 = {{0x9B, 0xBD}, {0x9D, 0xBE}, {0xAF, 0xAF}};
  for (const int height : {8, 14}) {
    const std::string size = "-8x" + std::to_string(height);
    const PackagedFont cp850("cp850" + size), cp865("cp865" + size);
    ASSERT_EQ(cp850.Height(), height);
    ASSERT_EQ(cp865.Height(), height);
    for (int code = 0; code < 256; ++code) {
      const std::span<const std::uint8_t> glyph = Glyph(static_cast<char>(code), height);
      const auto replaced = from_cp850.find(code);
      EXPECT_EQ(std::string(glyph.begin(), glyph.end()), replaced == from_cp850.end()
                                                             ? cp865.GlyphAt(code)
                                                             : cp850.GlyphAt(replaced->second))
          << height << ' ' << code;
    }
  }
}

}  // namespace
}  // namespace zarpo::test
