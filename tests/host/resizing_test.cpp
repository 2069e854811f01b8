// The screen made smaller for a terminal and larger for a window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/half_blocks.h"
#include "host/scaler.h"

namespace zarpo::host {
namespace {

using testing::ElementsAre;

TEST(HalfBlocks, KeepThinLinesOnAnyBackground) {
  Picture picture{8, 8, std::vector<std::uint8_t>(64, 1)};
  picture.colours[2 * 8 + 1] = 14;
  picture.colours[7 * 8 + 7] = 0;
  // Each half glyph covers 4 by 4 pixels, and one odd pixel is enough to take it: the 14 in row 2
  // wins the upper left half, the 0 in row 7 the lower right one.
  EXPECT_THAT(ToHalfBlocks(picture, 1, 2), ElementsAre(ElementsAre(ColouredGlyph{'\xDF', {14, 1}},
                                                                   ColouredGlyph{'\xDF', {1, 0}})));
}

TEST(Scaler, BlendsOnlyAtEdgesAndRedoesOnlyWhatChanged) {
  Scaler scaler(3, 6);
  EXPECT_EQ(scaler.Update({2, 3, {0, 15, 4, 4, 1, 1}}).count, 6);
  // Three columns share two pixels, so the middle one is half 0 and half 15, which gives 0x7F7F7F.
  EXPECT_THAT(std::vector(scaler.row(1), scaler.row(3)),
              ElementsAre(0, 0x7F7F7F, 0xFFFFFF, 0xAA0000, 0xAA0000, 0xAA0000));

  // The middle one of three source rows fills rows 2 and 3 of six.
  const Scaler::Rows changed = scaler.Update({2, 3, {0, 15, 2, 4, 1, 1}});
  EXPECT_EQ(changed.first, 2);
  EXPECT_EQ(changed.count, 2);
  EXPECT_EQ(*scaler.row(3), 0x00AA00u);
  EXPECT_EQ(scaler.Update({3, 2, {0, 15, 2, 4, 1, 1}}).count, 6);
}

}  // namespace
}  // namespace zarpo::host
