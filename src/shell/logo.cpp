/*
 * Draws a title screen in colour, writes the version line on it and waits for a key before the
 * program ends. SetColours has to run first, because the windows name their colours by palette
 * slot. Windows opened later lie over earlier ones, so the backdrop comes before the logo.
 */
#include "shell/logo.h"

#include "common/shown_lines.h"
#include "common/text.h"
#include "common/windows/boxes.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace zarpo::shell {
namespace {

constexpr Slot kBlackSlot = 1, kBackdropSlot = 2, kLogoSlot = 3, kCompanySlot = 5;
constexpr Slot kLogoShadowSlot = 6;

void SetColours(WindowKit& kit) {
  PaletteSet(kit, kBlackSlot, 0x00);
  PaletteSet(kit, kBackdropSlot, 0x1E);
  PaletteSet(kit, kLogoSlot, 0x2E);
  PaletteSet(kit, kCompanySlot, 0x1F);
  PaletteSet(kit, kLogoShadowSlot, 0x00);
  DesktopColour(kit, kBlackSlot);
}

Window OpenFrame(WindowKit& kit, Rect inside, Slot slot) {
  Window frame = BarWindowOpen(kit, inside, slot);
  WindowBorderFit(frame, slot);
  return frame;
}

// Grows a window from the middle of the screen. Each frame covers the one before it.
Window OpenZoomed(WindowKit& kit, int rows, int columns, Slot slot) {
  constexpr std::chrono::milliseconds kFrameTime{20};
  // The first frame is two rows high and has about the proportions of the final window: 16 rows by
  // 56 columns start at 2 by 7.
  const int first_columns = 2 * columns / rows;
  for (Rect size{11, (kScreenColumns - first_columns) / 2, 2, first_columns};
       size.rows <= rows && size.columns <= columns;
       size = {size.row - 1, size.column - 3, size.rows + 2, size.columns + 6}) {
    const Window frame = OpenFrame(kit, size, slot);
    ScreenRefresh(kit);
    Delay(kFrameTime);
  }
  // Growing by 2 rows and 6 columns need not end on the wanted size. The 16 by 56 window grows
  // through 2 by 7 and 4 by 13 up to 16 by 49, and this last frame brings it to 56 columns.
  return OpenFrame(kit, {(kScreenRows - rows) / 2, (kScreenColumns - columns) / 2, rows, columns},
                   slot);
}

std::string VersionLine() {
  constexpr int kLongestVersion = 36;
  const FileContents file = ReadFile("SYSCTL\\VERSION.CTL");
  const std::vector<std::string> lines = ShownLines(file.bytes);
  // A version file that yields no lines is shown as a row of 30 asterisks, so the title screen
  // still appears.
  if (lines.empty()) return "  " + Repeat('*', 30);
  return "  " + std::string(UpTo(Left(lines[0], kLongestVersion), '\0')) + "  ";
}

}  // namespace

int RunLogo(const Arguments&) {
  WindowKit kit;
  SetColours(kit);
  // The backdrop's border runs along the edge of the screen, which leaves no room for a shadow.
  const Window backdrop = OpenZoomed(kit, kScreenRows - 2, kScreenColumns - 2, kBackdropSlot);
  Window logo = OpenZoomed(kit, 16, 56, kLogoSlot);
  WindowShadow(logo, {kLightShade, kLogoShadowSlot});

  // The window is one row of 35 columns, exactly the length of the text with its two blanks at
  // each end.
  Window company = OpenFrame(kit, {6, 24, 1, 35}, kCompanySlot);
  WindowWrite(company, {0, 0}, "  QUORVELANDINE INSURANCE COMPANY  ");
  WindowWrite(logo, {8, 13}, "Quorvelandine Illustration System");
  WindowWrite(logo, {9, 13}, VersionLine());
  WindowWrite(logo, {14, 13}, "  Press any key to continue... ");
  KeyboardRead(kit);
  return KitExit(0);
}

}  // namespace zarpo::shell
