// What the monitor shows, as pixels or as text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "platform/video_mode.h"

namespace zarpo::host {

struct Rgb {
  std::uint8_t red, green, blue;
  bool operator==(const Rgb&) const = default;
};

// The PC's sixteen colours.
extern const std::array<Rgb, 16> kPalette;
constexpr std::uint8_t kBlack = 0, kGrey = 7;

// How a text attribute looks, in numbers of kPalette.
struct CellColours {
  std::uint8_t foreground, background;
  bool blinks;
  bool operator==(const CellColours&) const = default;
};

CellColours ColoursOf(Attribute attribute, Adapter adapter);

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> colours;  // Numbers of kPalette, row after row.
  bool operator==(const Picture&) const = default;
};

// Which of the things that blink are lit at the moment.
struct BlinkPhase {
  bool text = true, cursor = true;
};

// The screen in whatever mode it is, one pixel for one.
Picture TakePicture(BlinkPhase phase = {});

// As 8-bit RGB.
[[nodiscard]] bool WritePng(const Picture& picture, const std::string& path);

// A rectangle of the text screen in UTF-8, with a line end behind each row.
std::string ScreenText(Rect rect = kWholeScreen);

}  // namespace zarpo::host
