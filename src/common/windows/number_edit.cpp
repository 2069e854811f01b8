/*
 * Keeps a number as two strings of digits and a sign, and lays them over the picture only to show
 * them. A typed character is applied first and undone if the result does not fit. The cursor
 * counts places from the decimal point, so it need not move when a digit is inserted into the
 * whole part.
 */
#include "common/windows/number_edit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/numbers.h"
#include "common/text.h"

namespace zarpo {

// For "#,###.##" the offsets are 4, 3, 2 and 0, with 2 decimals.
NumberEdit::NumberEdit(std::string_view picture, double value) : picture_(picture) {
  const int point = Length(UpTo(picture, '.'));
  for (int offset = point - 1; offset >= 0; --offset) {
    if (picture[offset] == '#') whole_offsets_.push_back(offset);
  }
  decimals_ = std::max(Length(picture) - point - 1, 0);

  constexpr double kBeyondAnyPicture = 1e30;
  const std::string digits =
      Format("%.*f", decimals_, std::isfinite(value) ? std::abs(value) : kBeyondAnyPicture);
  whole_ = UpTo(digits, '.');
  fraction_ = TrimRight(Right(digits, decimals_), "0");
  // Value() still gives the size without a sign here, so -0.001 with two decimals, which rounds to
  // zero, gets no minus.
  negative_ = value < 0 && Value() != 0;
}

bool NumberEdit::Apply(Key key) {
  if (key == kKeyLeft || key == kKeyRight) {
    MoveCursor(key == kKeyLeft ? 1 : -1);
    return false;
  }
  if (key == kKeyBackspace || key == kKeyDel) {
    Erase();
    return true;
  }
  const bool is_point = key == '.' && decimals_ > 0;
  return (IsDigit(key) || is_point || key == '-') && Type(static_cast<char>(key));
}

void NumberEdit::Clear() {
  whole_.clear();
  fraction_.clear();
  negative_ = untouched_ = false;
  cursor_ = 0;
}

double NumberEdit::Value() const {
  const double size = LeadingNumber('0' + whole_ + '.' + fraction_ + '0');
  return negative_ && size != 0 ? -size : size;
}

std::string NumberEdit::Shown() const {
  if (!Fits()) return Repeat('*', Length(picture_));
  std::string shown = picture_;
  // In "#,###,###.##", 1234 ends with first at 4, and everything before it, commas too, is
  // blanked.
  int first = whole_offsets_[0] + 1;
  for (int place = 0; place < Length(whole_); ++place) {
    first = whole_offsets_[place];
    shown[first] = whole_[Length(whole_) - 1 - place];
  }
  std::fill_n(shown.begin(), first, ' ');
  if (negative_) shown[first - 1] = '-';
  const std::string fraction = fraction_ + Repeat('0', decimals_ - Length(fraction_));
  return shown.replace(Length(shown) - decimals_, decimals_, fraction);
}

int NumberEdit::CursorOffset() const {
  return InFraction() ? Length(picture_) - decimals_ + FractionPlace() : whole_offsets_[cursor_];
}

bool NumberEdit::Fits() const {
  if (whole_.size() > whole_offsets_.size()) return false;
  // In "###" the sign leaves room for -99 but not for -999.
  return !negative_ || whole_.empty() || whole_offsets_[whole_.size() - 1] > 0;
}

void NumberEdit::MoveCursor(int places) {
  if (!Fits()) return;
  // After a move, typing edits the number instead of replacing it.
  untouched_ = false;
  cursor_ = std::clamp(cursor_ + places, -decimals_, std::max(Length(whole_) - 1, 0));
}

bool NumberEdit::Type(char character) {
  if (untouched_) Clear();
  const NumberEdit before = *this;
  if (character == '-') {
    negative_ = !negative_;
  } else if (character == '.') {
    cursor_ = -1;
  } else {
    TypeDigit(character);
  }
  if (Fits()) return true;
  *this = before;
  return false;
}

void NumberEdit::TypeDigit(char digit) {
  if (InFraction()) {
    const int place = FractionPlace();
    fraction_.resize(std::max(Length(fraction_), place + 1), '0');
    fraction_[place] = digit;
    return MoveCursor(-1);
  }
  if (whole_ == "0") whole_.clear();
  // Goes in just right of the digit at the cursor, and is then itself at the cursor: 12 with the
  // cursor on the 1 becomes 132 when 3 is typed.
  whole_.insert(whole_.end() - cursor_, digit);
}

void NumberEdit::Erase() {
  if (!Fits()) return Clear();
  if (InFraction() && !fraction_.empty()) {
    // After a typed digit the cursor is on the next place, which has nothing to take away.
    const int place = std::min(FractionPlace(), Length(fraction_) - 1);
    fraction_.erase(place, 1);
    cursor_ = -place - 1;
  } else if (InFraction()) {
    cursor_ = 0;
  } else if (whole_.empty()) {
    negative_ = false;
  } else {
    whole_.erase(Length(whole_) - 1 - cursor_, 1);
    while (whole_.size() > 1 && whole_[0] == '0') whole_.erase(0, 1);
  }
  // Brings the cursor back to a digit that is left, as when erasing the 1 of 105 leaves 5.
  MoveCursor(0);
}

}  // namespace zarpo
