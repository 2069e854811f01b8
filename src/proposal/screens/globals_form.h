// The forms in which the print options are edited.
#pragma once

#include <vector>

#include "proposal/config/colours.h"
#include "proposal/config/global_values.h"
#include "proposal/config/screen_texts.h"
#include "proposal/kzprint.h"

namespace zarpo::proposal {

// The edits stay however it ends, and so does its box.
ExitKey GlobalsForm(const FormLayout& form, const std::vector<FieldSlot>& slots,
                    const PrintColours& colours, GlobalValues& values);

}  // namespace zarpo::proposal
