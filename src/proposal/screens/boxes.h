// The three kinds of box, and the two small ones that tell the agent something.
#pragma once

#include <string_view>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace zarpo::proposal {

// Each clears the rectangle with `inside` and frames it.
void DrawSingleBox(Rect box, Attribute frame, Attribute inside);
void DrawSolidBox(Rect box, Attribute frame, Attribute inside);
void DrawShadowBox(Rect box, Attribute frame, Attribute inside);

// Centred on the top row.
void WriteTitle(Rect box, std::string_view title, Attribute attribute);

// For a text of 19 characters. It stays until the screen is restored.
void ShowStatusBox(std::string_view text, Attribute attribute);

constexpr int kMessageWidth = 51;

// Beeps, waits for a key and puts the screen back.
Key ShowMessageBox(std::string_view message, Attribute attribute);

}  // namespace zarpo::proposal
