// Every printer code on a handful of small pages, down to the last byte.
//
// The codes are those of COLSTAT.GRA that name a printer of their own, and one of each stretch
// between them.
#include <cstdint>

#include "tests/charts/chart_run.h"

namespace zarpo::charts {
namespace {

using namespace test;

// Each page takes a different way through the printing code: the screens, print modes, page styles
// and heading sizes, alignments and colours that printers differ in.
struct Page {
  std::string_view name;
  int screen_code = kScreenVga;
  char print_mode = 0;
  std::vector<int> codes = {kPremiums, kCashValue};
  sample::NumberedItems items, settings;
  Adapter adapter = Adapter::kVga;
};

const Page kPages[] = {
    {.name = "large and plain headings", .settings = {{50, "M"}, {52, "2"}, {53, "3"}}},
    {.name = "the four-colour screen",
     .screen_code = kScreenFourColour,
     .codes = {kPremiums, kCashValue, kDeathBenefit},
     .items = {{item::kGraphType, "L"}},
     .settings = {{54, "L"}}},
    {.name = "colour layers",
     .screen_code = kScreenFourColour,
     .print_mode = 'C',
     .codes = std::vector(7, kCashValue),
     .settings = {{52, "5"}}},
    {.name = "enhanced, on a full page",
     .screen_code = kScreenCga,
     .print_mode = 'E',
     .codes = {kPremiums, kDeathBenefit},
     .items = {{item::kPageStyle, "F"}},
     .settings = {{50, "L"}, {54, "R"}}},
    {.name = "a pie on the wide screen",
     .screen_code = kScreenHercules,
     .items = {{item::kGraphType, "P"}},
     .adapter = Adapter::kHercules},
    {.name = "two to a page",
     .screen_code = kScreenEga,
     .codes = {kCashValue, kDeathBenefit},
     .items = {{item::kPageStyle, "2"}, {item::kDimensions, "3-D"}},
     .settings = {{54, "L"}, {53, "6"}}},
    {.name = "the character chart",
     .screen_code = kScreenCharacters,
     .settings = {{50, "M"}},
     .adapter = Adapter::kMda},
};

std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

// A font whose glyphs all differ.
std::string PatternedFont() {
  std::string font(56 * 94, 0);
  for (std::size_t i = 0; i < font.size(); ++i) font[i] = static_cast<char>(i * 37 % 251);
  return font;
}

std::uint64_t PrintedHash(const Page& page, int printer) {
  ChartRun run(page.adapter);
  run.PutFile("FONT1.FNT", PatternedFont());
  for (const auto& [number, text] : page.settings) run.SetSetting(number, text);
  run.SetSetting(48, "1");
  if (page.print_mode != 0) run.SetSetting(8, std::string(1, page.print_mode));
  sample::NumberedItems items = page.items;
  items.insert({{item::kTitle1, "First"}, {item::kTitle2, "Second"}});
  run.Define(1, page.codes, items);
  run.SetDevice(DeviceRecord::kPrinterCode, printer);
  run.SetDevice(DeviceRecord::kScreenCode, page.screen_code);
  run.Begin(RequestMode::kPrintGraph);
  EXPECT_EQ(run.ExitCode(), 0) << ScreenText();
  return Fnv1a(run.Printed());
}

// These were taken from the program's own output, not worked out: they pin the printed bytes, so
// that reorganising the printing code cannot change one. The tests beside this one are worked out
// from the printers' command languages; this one only says "unchanged".
struct Recorded {
  int printer;
  std::uint64_t hashes[std::size(kPages)];
};
const Recorded kRecorded[] = {
    {-1,
     {0xd961a27936bfe954, 0x66a2b89707e941e, 0x7fd06433e7bfca7a, 0x36f776e845ee814c,
      0x72d3d6c46832663b, 0x65becf57467737, 0xfbbab48a156015b1}},
    {0,
     {0xd961a27936bfe954, 0x66a2b89707e941e, 0x7fd06433e7bfca7a, 0x36f776e845ee814c,
      0x72d3d6c46832663b, 0x65becf57467737, 0xfbbab48a156015b1}},
    {1,
     {0x1d48326d757ee8b0, 0x914e6794877c0efa, 0x7fd06433e7bfca7a, 0x922b75e6e98c1f60,
      0xd79093ecd80ec4ee, 0x6822615b7afb8200, 0xfbbab48a156015b1}},
    {2,
     {0xd961a27936bfe954, 0x66a2b89707e941e, 0x7fd06433e7bfca7a, 0x36f776e845ee814c,
      0x7f4ef03576ce127, 0xe89dd8ac44fad80b, 0xfbbab48a156015b1}},
    {3,
     {0xd235f5018024e54, 0x3058b696105e2a19, 0x7fd06433e7bfca7a, 0x2cdf01555a8610eb,
      0xe828e92ffbe0d15b, 0xbbe071697d213c6, 0xfbbab48a156015b1}},
    {4,
     {0xa5a9805d96cff816, 0x7b255a5e7f14f94b, 0x1bdd17d68fc7c864, 0xa0dde11acbd1213f,
      0x729f321fc9116e0c, 0x8482cbadc330b6fe, 0xfbbab48a156015b1}},
    {5,
     {0xfde9a337e690333e, 0xdab2c54a3561e82f, 0x1ca9bccc928c6a9e, 0xdc885e9c41fc7af9,
      0xaf33f664787c5043, 0x8856c53049e22f61, 0xc90a9b88d8c59f87}},
    {6,
     {0xaf264229ab588fc8, 0xc660f164a3e36a49, 0xd8d57d155a2667d6, 0x5fd4ec9d9057bdc8,
      0x74cdb006e4f8bf43, 0xc0bf8cfa19d21a8, 0xc4115f68423c6b3b}},
    {7,
     {0x469d8207b322c52f, 0xc1479f0187c4ca67, 0xf7fc3f717f51475, 0xcbb8aa7ebd1e67ca,
      0xed039f3841720aa7, 0x2b06158c2f53ab64, 0x9ed2fbd73ffc6eee}},
    {8,
     {0xa4ab7bd15ab0cb62, 0xbda209728e26bd43, 0x2e486f302eb9fe68, 0x934db425ae3d3f9b,
      0xc9c94895d593a45c, 0x16f65fedf78c7d60, 0x9d7a498abe5b936e}},
    {9,
     {0xc4fa04fa3c557817, 0x8593702757e08698, 0xb3734b0943747567, 0x8add54560de1f7e8,
      0xbaea6c1a960a4f5b, 0x3508ed5b5a8a26b2, 0x6f722d26cef66fa9}},
    {10,
     {0x61a66b2f0735563c, 0xa1c5b60cef81421c, 0x7fd06433e7bfca7a, 0x833f8abbe8c91e2a,
      0x4e38c7625abc5109, 0x1056216e813c6b15, 0xfbbab48a156015b1}},
    {11,
     {0xa318028815dc76c8, 0x4377b1c5936fc5d5, 0xce4bcec1a0773fcc, 0x72ca338d1c43cf64,
      0x19d45b2e2da003d7, 0x752f816859fa6237, 0xfbbab48a156015b1}},
    {13,
     {0xd961a27936bfe954, 0x5e345b7084324ce2, 0x7fd06433e7bfca7a, 0x36f776e845ee814c,
      0x7f4ef03576ce127, 0xe89dd8ac44fad80b, 0xfbbab48a156015b1}},
    {15,
     {0xd961a27936bfe954, 0x5e345b7084324ce2, 0x7fd06433e7bfca7a, 0x36f776e845ee814c,
      0x7f4ef03576ce127, 0xe89dd8ac44fad80b, 0xfbbab48a156015b1}},
    {19,
     {0xd961a27936bfe954, 0x5e345b7084324ce2, 0x7fd06433e7bfca7a, 0x36f776e845ee814c,
      0x7f4ef03576ce127, 0xe89dd8ac44fad80b, 0xfbbab48a156015b1}},
    {20,
     {0x827d628e872cece2, 0xcb5a388ea91922d9, 0x7fd06433e7bfca7a, 0xd764eb1012eace3,
      0x76f0469427df194a, 0x6790775b6fa8437c, 0xfbbab48a156015b1}},
    {21,
     {0x10be1d13864144bc, 0x612e0e088b5d94, 0x7fd06433e7bfca7a, 0xab8c152309eb24b6,
      0x9b75d0f154b5d9b7, 0xa3fd22d2e10abd4d, 0xfbbab48a156015b1}},
    {22,
     {0xd961a27936bfe954, 0x66a2b89707e941e, 0x7fd06433e7bfca7a, 0x36f776e845ee814c,
      0x7f4ef03576ce127, 0xe89dd8ac44fad80b, 0xfbbab48a156015b1}},
    {99,
     {0x7e32956068cd4bc9, 0x74fb7a8b976e7ec2, 0x2665652d5e548f51, 0x4120dc72afdd74ea,
      0x8d675e5be45f91b9, 0x1a921531257e2c90, 0x18d37895911c13cf}},
};

TEST(PrinterCodes, EachPrintsWhatItAlwaysHas) {
  for (const auto& [printer, hashes] : kRecorded) {
    for (std::size_t p = 0; p < std::size(kPages); ++p) {
      const std::uint64_t hash = PrintedHash(kPages[p], printer);
      EXPECT_EQ(hash, hashes[p]) << "printer " << printer << ", " << kPages[p].name << ": 0x"
                                 << std::hex << hash;
    }
  }
}

}  // namespace
}  // namespace zarpo::charts
