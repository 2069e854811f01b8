/*
 * Draws windows and a pick list and reads the resulting cells from the screen. Writes and palette
 * changes go to the kit first and appear with ScreenRefresh, so each check follows a refresh.
 */
#include "common/windows/boxes.h"
#include "common/windows/pick_list.h"
#include "tests/support/pc.h"

namespace zarpo::test {
namespace {

TEST(Windows, OverlapAndUncoverWhatWasWrittenMeanwhile) {
  Pc pc;
  WindowKit kit;
  DesktopFill(kit, '.');
  Window back = OpenBox(kit, {1, 1, 2, 8});
  WindowTitle(back, "top", 1);
  // Only the box's eight columns are available, so the title is cut to "far too ".
  WindowTitle(back, "far too long", 1, Side::kBottom);
  Window front = BarWindowOpen(kit, {2, 6, 1, 6}, 2);
  // Starting a column left of the window loses the i, and the right edge cuts the t.
  WindowWrite(front, {0, -1}, "in front");
  // This row is partly under the front window, and the hidden part must be kept for later.
  WindowWrite(back, {1, 0}, "covered up");
  ScreenRefresh(kit);
  EXPECT_EQ(ScreenText({0, 0, 5, 13}),
            "╔══top═══╗...\n"
            "║        ║░..\n"
            "║covern fron.\n"
            "╚far too ╝░..\n"
            ".░░░░░░░░░░..\n");

  front.reset();
  // Nothing is written again after this: cells refer to a palette slot, so the new colour reaches
  // what is already there.
  PaletteSet(kit, kBoxSlot, 0x71);
  ScreenRefresh(kit);
  EXPECT_EQ(ScreenText({2, 0, 1, 13}), "║covered ║░..\n");
  EXPECT_EQ(ReadCell({2, 1}).attribute, 0x71);
}

TEST(PickList, ScrollsWithItsHighlightAndStopsAtTheEnds) {
  Pc pc;
  WindowKit kit;
  PaletteSet(kit, 2, 0x70);
  PickList list = PickListOpen(kit, {"a", "b", "c", "d", "e"},
                               {.at = {1, 1}, .visible_rows = 2, .highlight_slot = 2});
  // The view moves only when the highlight would leave it: Down goes to b in place, PgDn to d
  // scrolls by two. Up at the first item, Down at the last and a letter change nothing.
  const struct {
    Key key;
    const char* in_view;
    int highlighted_row;
  } steps[] = {{kKeyUp, "a\nb\n", 1},   {kKeyDown, "a\nb\n", 2}, {kKeyPgDn, "c\nd\n", 2},
               {kKeyEnd, "d\ne\n", 2},  {kKeyDown, "d\ne\n", 2}, {'a', "d\ne\n", 2},
               {kKeyPgUp, "c\nd\n", 1}, {kKeyHome, "a\nb\n", 1}};
  for (const auto& step : steps) {
    PickListKey(list, step.key);
    ScreenRefresh(kit);
    EXPECT_EQ(ScreenText({1, 1, 2, 1}), step.in_view);
    EXPECT_EQ(ReadCell({step.highlighted_row, 1}).attribute, 0x70);
  }
}

}  // namespace
}  // namespace zarpo::test
