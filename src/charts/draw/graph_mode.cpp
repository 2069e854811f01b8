/*
 * Keeps the fixed measures of the graphics modes in a table, looked up by screen code. GraphModeOf
 * just reads it, while SetGraphMode also switches the screen, so layout code can ask for measures
 * without disturbing a picture.
 */
#include "charts/draw/graph_mode.h"

#include "charts/data/screen_code.h"
#include "charts/draw/palette.h"
#include "platform/graphics.h"

namespace zarpo::charts {
namespace {

using PieRadii = std::array<PieRadius, kMaxPies>;
constexpr PieRadii kEgaPies = {{{191, 191}, {123, 103}, {99, 78}, {82, 81}, {74, 63}}};
constexpr PieRadii kUsualPies = {{{177, 177}, {109, 102}, {83, 79}, {69, 69}, {66, 61}}};
constexpr PieRadii kWidePies = {{{212, 212}, {137, 117}, {112, 92}, {93, 87}, {87, 75}}};
constexpr PieRadii kNarrowPies = {{{81, 81}, {46, 39}, {35, 27}, {26, 26}, {26, 18}}};

// Several codes may share a video mode: kScreenVga and kScreenVgaPlain differ in nothing but
// whether they are capable of colour.
constexpr struct {
  int screen_code;
  GraphMode mode;
} kModes[] = {
    {kScreenVga, {VideoMode::k640x480x16, 640, 480, true, 14, 11, kUsualPies}},
    {kScreenVgaMono, {VideoMode::k640x480x2, 640, 480, false, 14, 11, kUsualPies}},
    {kScreenEga, {VideoMode::k640x350x16, 640, 350, true, 14, 11, kEgaPies}},
    {kScreenEgaLow, {VideoMode::k640x200x16, 640, 200, true, 19, 14, kUsualPies}},
    {kScreenEgaMono, {VideoMode::k640x350x2, 640, 350, false, 14, 11, kEgaPies}},
    {kScreenCga, {VideoMode::k640x200x2, 640, 200, false, 19, 14, kUsualPies}},
    {kScreenFourColour, {VideoMode::k320x200x4, 320, 200, false, 13, 9, kNarrowPies}},
    {kScreenHercules, {VideoMode::k720x348x2, 720, 350, false, 10, 7, kWidePies}},
    {kScreenVgaPlain, {VideoMode::k640x480x16, 640, 480, false, 14, 11, kUsualPies}},
};

// The fields left out are zero or false, so a code without graphics has a width of 0 and no
// colour.
constexpr GraphMode kNoGraphics{VideoMode::kText};

}  // namespace

// The reference is to a constant that lives as long as the program, so callers may keep it.
const GraphMode& GraphModeOf(int screen_code) {
  for (const auto& entry : kModes) {
    if (entry.screen_code == screen_code) return entry.mode;
  }
  return kNoGraphics;
}

const GraphMode& SetGraphMode(int screen_code) {
  const GraphMode& mode = GraphModeOf(screen_code);
  SetVideoMode(mode.video_mode);
  return mode;
}

void WriteGraphText(Position at, std::string_view text) { Canvas().WriteText(at, text, kWhite); }

}  // namespace zarpo::charts
