// A number being typed through a picture, such as "#,###,###.##": "#" is a digit, a comma shows
// when a digit stands before it, and a minus sign takes the column before the first digit.
//
// The whole part fills from the right, as on a calculator, and the cursor stands on the digit typed
// last. It moves only over digits that are there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace zarpo {

class NumberEdit {
 public:
  // A number that the picture cannot hold shows as asterisks until it is typed anew.
  NumberEdit(std::string_view picture, double value);

  // A digit, ".", "-", Left, Right, Backspace or Del; the last two both take away the digit at the
  // cursor. If the first key is a character, it replaces the number. Returns whether the key typed
  // or deleted anything.
  bool Apply(Key key);

  void Clear();

  double Value() const;

  // As wide as the picture.
  std::string Shown() const;
  int CursorOffset() const;

 private:
  bool Fits() const;
  bool InFraction() const { return cursor_ < 0; }
  int FractionPlace() const { return -cursor_ - 1; }
  void MoveCursor(int places);
  bool Type(char character);
  void TypeDigit(char digit);
  void Erase();

  std::string picture_;
  std::vector<int> whole_offsets_;  // Where the digits stand in the picture, from the units up.
  int decimals_ = 0;

  std::string whole_, fraction_;
  bool negative_ = false;
  int cursor_ = 0;  // 0 is the units, 1 the tens and -1 the tenths.
  bool untouched_ = true;
};

}  // namespace zarpo
