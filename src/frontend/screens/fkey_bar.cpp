/*
 * Loads the labels of the function keys and draws them on the bar. The names are written once,
 * when the bar is drawn, and the labels again at each highlight.
 */
#include "frontend/screens/fkey_bar.h"

#include "common/shown_lines.h"
#include "common/text.h"
#include "frontend/screens/palette.h"

namespace zarpo::frontend::screens {
namespace {

constexpr int kFirstRow = 23, kKeysPerRow = 5, kNameWidth = 5, kLabelWidth = 10;

// Index 7, which is F8, gives row 23 + 1 = 24 and column 1 + 2 * 15 = 31.
Position NamePosition(int index) {
  return {kFirstRow + index / kKeysPerRow, 1 + index % kKeysPerRow * (kNameWidth + kLabelWidth)};
}

}  // namespace

std::optional<FKeyLabels> LoadFKeyLabels(const LogFile& log) {
  const FileContents file = ReadFile(kFKeyFile);
  const std::vector<std::string> lines = ShownLines(file.bytes);
  // A file with too few lines is refused as a whole, and lines beyond the last key are ignored.
  if (!file || std::ssize(lines) < kFunctionKeys) {
    log.Write(file.opened() ? "Can't read KZSYS.KFM file\n" : "Can't open KZSYS.KFM\n");
    return std::nullopt;
  }
  FKeyLabels labels;
  for (int key = 0; key < kFunctionKeys; ++key) {
    labels[key] = UpTo(DecodeFKeyRecord(lines[key]).label, '\0');
  }
  return labels;
}

FKeyBar draw_fkey_bar(WindowKit& kit, const FKeyLabels& labels) {
  FKeyBar bar{labels, BarWindowOpen(kit, kWholeScreen, kKeyBarBackgroundSlot)};
  for (int index = 0; index < kFunctionKeys; ++index) {
    // "F10->" fills the width of 5, and shorter names are padded to it.
    const std::string name = FitLeft(Format("F%d->", index + 1), kNameWidth);
    WindowWrite(bar.window, NamePosition(index), name, kKeyBarSlot);
  }
  // This call writes the labels for the first time.
  highlight_fkey(bar, 0);
  return bar;
}

// Each label is rewritten, so the one that was lit before goes dark without anyone having to
// remember it.
void highlight_fkey(FKeyBar& bar, Key key) {
  for (int index = 0; index < kFunctionKeys; ++index) {
    const auto [row, column] = NamePosition(index);
    WindowWrite(bar.window, {row, column + kNameWidth}, AlignRight(bar.labels[index], kLabelWidth),
                index + 1 == FunctionKeyNumber(key) ? kLitKeySlot : kKeyBarSlot);
  }
}

}  // namespace zarpo::frontend::screens
