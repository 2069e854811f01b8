// The numbers by which COLSTAT.GRA names a display.
#pragma once

#include "platform/video_mode.h"

namespace zarpo::charts {

constexpr int kScreenVgaPlain = -1;  // The mode of kScreenVga, drawn without colour.
constexpr int kScreenVga = 1, kScreenVgaMono = 2;
constexpr int kScreenEga = 3, kScreenEgaLow = 4, kScreenEgaMono = 5;
constexpr int kScreenCga = 6, kScreenFourColour = 7, kScreenHercules = 8;
constexpr int kScreenCharacters = 9;  // No graphics: the character chart.

constexpr bool IsScreenCode(int code) {
  return code == kScreenVgaPlain || (code >= kScreenVga && code <= kScreenCharacters);
}

// 480 pixel rows, and 30 rows of text.
constexpr bool IsTall(int screen_code) { return screen_code < kScreenEga; }

// 200 pixel rows.
constexpr bool IsLowRes(int screen_code) {
  return screen_code == kScreenEgaLow || screen_code == kScreenCga ||
         screen_code == kScreenFourColour;
}

// The nearest code that the adapter can show. Codes below 1 are left alone.
int CorrectScreenCode(int screen_code, Adapter adapter);

}  // namespace zarpo::charts
