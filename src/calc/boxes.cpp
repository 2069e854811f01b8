/*
 * Reads the screen settings, reduces them to three attributes and draws the two boxes with them.
 * The caller gets a ScreenConfig, passes it through ColoursFor and hands the result to each
 * drawing function, so nothing is remembered here between calls. A box has to be drawn before its
 * lines, because DrawBox fills it with blanks.
 */
#include "calc/boxes.h"

#include "common/frame.h"
#include "common/text.h"
#include "platform/files.h"

namespace zarpo::calc {
namespace {

constexpr Rect kProgressBox{.row = 10, .column = 28, .rows = 4, .columns = 26};
constexpr Rect kPromptBox{.row = 8, .column = 10, .rows = 7, .columns = 62};
constexpr Position kProgressLine{11, 30}, kBusyLine{12, 30};

// The colours and the monitor type lie in the first half of the file.
constexpr std::size_t kSettingsNeeded = ScreenConfig::kSize / 2;
constexpr int kProgressSlot = 1, kPromptSlot = 7;
constexpr BoxColours kMonochromeColours{.progress = 0x0F, .prompt = 0x0F, .highlight = 0x78};

void DrawBox(Rect box, Attribute attribute) {
  FillRect(box, {' ', attribute});
  DrawFrame(box, kDoubleFrame, attribute);
  // Its shadow.
  RecolourRect({box.row + box.rows, box.column + 1, 1, box.columns}, kPlainAttribute);
  // Both strips are shifted by one cell. For the progress box they cover row 14, columns 29 to 54,
  // and column 54, rows 11 to 14, and meet in the corner.
  RecolourRect({box.row + 1, box.column + box.columns, box.rows, 1}, kPlainAttribute);
}

}  // namespace

ScreenConfig ReadScreenConfig() {
  const FileContents file = ReadFile(kScreenConfigFile);
  if (file && file.bytes.size() >= kSettingsNeeded) return DecodeScreenConfig(file.bytes);
  WriteStandardOutput(file.opened() ? "Error reading SCRN.CFG"
                                    : "Can't open file SCRN.CFG for reading...."
                                      "Used default screen setup...");
  return BuiltInScreenConfig();
}

BoxColours ColoursFor(const ScreenConfig& config) {
  // Anything but kColour, kNotDetected included, gets the monochrome set.
  if (config.monitor_type != MonitorType::kColour) return kMonochromeColours;
  // Slots count from 1 and the array from 0, so prompt slot 7 is colours[6].
  const ColourPair prompt = config.colours[kPromptSlot - 1];
  // The highlight is computed from the prompt's foreground: 15 * 8 is 0x78, the value that the
  // monochrome set has too.
  return {.progress = AttributeOf(config.colours[kProgressSlot - 1]),
          .prompt = AttributeOf(prompt),
          .highlight = static_cast<Attribute>(prompt.foreground * 8)};
}

void DrawProgressBox(const BoxColours& colours) { DrawBox(kProgressBox, colours.progress); }

void ShowProgress(std::string_view text, const BoxColours& colours) {
  WriteText(kProgressLine, text, colours.progress);
}

void ShowBusyMark(const BoxColours& colours) {
  WriteText(kBusyLine, "         ***     ", colours.progress | kBlink);
}

void ShowNumber(std::int16_t number, const BoxColours& colours) {
  // Seven blanks and at least five places for the number reach over the three stars, which stand
  // after nine blanks.
  WriteText(kBusyLine, Format("       %5d", number), colours.progress);
}

void DrawPromptBox(const BoxColours& colours) { DrawBox(kPromptBox, colours.prompt); }

}  // namespace zarpo::calc
