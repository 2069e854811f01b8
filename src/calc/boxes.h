// The progress box and the prompt box.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/screen_config.h"
#include "platform/screen.h"

namespace zarpo::calc {

struct BoxColours {
  Attribute progress, prompt, highlight;
};

// Gives the built-in settings, and says so, when the file is missing or short.
ScreenConfig ReadScreenConfig();

BoxColours ColoursFor(const ScreenConfig& config);

void DrawProgressBox(const BoxColours& colours);

// The first line of the progress box. Every text is as wide as the others, and covers them.
void ShowProgress(std::string_view text, const BoxColours& colours);

// The second line: stars that blink, until the steps show a number over them.
void ShowBusyMark(const BoxColours& colours);
void ShowNumber(std::int16_t number, const BoxColours& colours);

void DrawPromptBox(const BoxColours& colours);

}  // namespace zarpo::calc
