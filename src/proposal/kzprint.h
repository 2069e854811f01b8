// The proposal printer: KZPRINT SEGMENT OFFSET PRODUCT.
#pragma once

#include "common/shared_block.h"
#include "platform/keyboard.h"
#include "platform/program.h"

namespace zarpo::proposal {

// Esc and F1 to F10 end every screen of the program: the menu, the viewer, the forms and the file
// name prompt. A function key that ended one ends the program as well when its exit flag in
// KZSYS.KFM allows it, and leaves its scan code as the NavCode, which tells the shell what to run
// next; a key that may not end the program beeps.
constexpr bool EndsScreen(Key key) { return key == kKeyEsc || FunctionKeyNumber(key) != 0; }

// The function key that ended a screen; none for Esc, and for a screen that ran its course.
struct ExitKey {
  Key key = 0;  // F1 to F10, or 0.

  explicit constexpr operator bool() const { return key != 0; }
};

constexpr ExitKey ExitKeyOf(Key key) { return {FunctionKeyNumber(key) != 0 ? key : Key{0}}; }

constexpr NavCode NavCodeOf(ExitKey exit_key) {
  return static_cast<NavCode>(ScanCode(exit_key.key));
}

// Shows its menu until the agent leaves, and puts the key that did it into the NavCode. When it
// cannot start, it says why and leaves NAV_BACK.
int RunProposalPrinter(const Arguments& arguments);

}  // namespace zarpo::proposal
