// The colour slots that the input screens draw in, besides the box, desktop and shadow slots that
// every window program shares (common/windows/boxes.h). The menu publishes their colours.
#pragma once

#include "common/windows/boxes.h"
#include "common/windows/form.h"

namespace zarpo::frontend::screens {

constexpr Slot kTitleSlot = 1, kBoxEditedSlot = 2, kBoxValueSlot = 3, kCurtainSlot = 3;
constexpr Slot kWarningSlot = 4, kScreenSlot = 5, kScreenValueSlot = 6, kCurrentSlot = 7;
constexpr Slot kLabelSlot = 8, kLitKeySlot = 9, kKeyBarSlot = 10, kHelpSlot = 10;
constexpr Slot kBorderSlot = 11, kKeyBarBackgroundSlot = 11;

// The form of a screen group, and the forms in boxes over it: the follow-up questions and the
// year-by-year table.
constexpr FormColourWords kScreenColours{
    .prompt = kScreenSlot, .value = kScreenValueSlot, .edited = kCurrentSlot};
constexpr FormColourWords kBoxColours{
    .prompt = kBoxSlot, .value = kBoxValueSlot, .edited = kBoxEditedSlot};

}  // namespace zarpo::frontend::screens
