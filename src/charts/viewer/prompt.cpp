/*
 * Writes one line of text at the edge of a graph and returns the key that was pressed.
 * PromptForKey either writes a fixed line and waits, or hands over to FlashUntilKey, which swaps
 * the title and the hint every two seconds.
 */
#include "charts/viewer/prompt.h"

#include <algorithm>
#include <array>

#include "charts/draw/graph_mode.h"
#include "common/text.h"

namespace zarpo::charts {
namespace {

constexpr std::string_view kKeysHint = "PRESS [F1] FOR HELP, [ESC] TO EXIT";
constexpr std::chrono::seconds kFlashTime{2};
constexpr int kFlashWidth = 39;

Position PromptCentre(const View& view) {
  const ModeGeometry& geometry = GeometryOf(GraphModeOf(view.screen_code).video_mode);
  // A legend at the top sends the prompt to the last text row; with any other legend it takes row
  // 0.
  return {view.legend_pos == LegendPos::kTop ? geometry.text_rows - 1 : 0,
          geometry.text_columns / 2 - 1};
}

Key FlashUntilKey(Position centre, std::array<std::string_view, 2> texts) {
  // Wide enough for each text to wipe out all of the other.
  const int width = std::max({kFlashWidth, Length(texts[0]), Length(texts[1])});
  for (;; std::swap(texts[0], texts[1])) {
    // Blanks in front centre the text within the flash width: the hint has 34 characters, so it
    // gets 19 - 17 = 2.
    const std::string text = Blanks(kFlashWidth / 2 - Length(texts[0]) / 2).append(texts[0]);
    WriteGraphText({centre.row, centre.column - kFlashWidth / 2}, FitLeft(text, width));
    if (const std::optional<Key> key = KeyboardReadWithin(kFlashTime)) return *key;
  }
}

}  // namespace

Key PromptForKey(PromptPos prompt_pos, std::string_view title, const View& view) {
  CursorHide();
  if (view.screen_code == kScreenCharacters) return KeyboardRead();
  const Position centre = PromptCentre(view);
  if (prompt_pos == PromptPos::kBoth) return FlashUntilKey(centre, {title, kKeysHint});
  const std::string_view text = prompt_pos == PromptPos::kKeys ? kKeysHint : title;
  WriteGraphText({centre.row, std::max(centre.column - Length(text) / 2, 0)}, text);
  return KeyboardRead();
}

}  // namespace zarpo::charts
