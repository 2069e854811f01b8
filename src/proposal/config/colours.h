// The colours of the proposal printer's screens.
#pragma once

#include <string_view>

#include "common/screen_config.h"
#include "platform/screen.h"

namespace zarpo::proposal {

constexpr std::string_view kColourFile = "SYSCTL\\KZSYS.CFG";

struct PrintColours {
  Attribute screen, emphasis;
  Attribute viewer_frame, viewer_title;
  Attribute menu, menu_frame, highlight;
  Attribute form, form_heading;
  Attribute prompt;  // What the box of the file-name prompt is cleared to.
  Attribute notice;  // The status box and the message box.
};

// The file counts only on a colour monitor, and only when it is whole; the monochrome set stands
// in.
PrintColours ChooseColours(MonitorType monitor, std::string_view colour_file);

}  // namespace zarpo::proposal
