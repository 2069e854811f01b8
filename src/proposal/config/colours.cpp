/*
 * Builds the set of screen attributes from a monitor type and the bytes of a colour file, with a
 * fixed monochrome set for when the file does not apply or cannot be read in full.
 */
#include "proposal/config/colours.h"

#include "common/bytes.h"

namespace zarpo::proposal {
namespace {

constexpr Attribute kBright = 0x0F, kReverse = 0x70, kBlueOnWhite = 0x71;

constexpr PrintColours kMonochrome{
    .screen = kPlainAttribute,
    .emphasis = kBright,
    .viewer_frame = kPlainAttribute,
    .viewer_title = kReverse,
    .menu = kPlainAttribute,
    .menu_frame = kPlainAttribute,
    .highlight = kReverse,
    .form = kReverse,
    .form_heading = kReverse,
    .prompt = kBright,
    .notice = kBright,
};

}  // namespace

PrintColours ChooseColours(MonitorType monitor, std::string_view colour_file) {
  if (monitor == MonitorType::kMonochrome) return kMonochrome;
  ByteReader in(colour_file);
  // Records count from 1 and take two bytes each: record 2 lies at offset 2 and record 11 at
  // offset 20, so the file needs at least 22 bytes.
  const auto record = [&](std::size_t number) -> int { return in.At(2 * (number - 1)).I16(); };
  const int foreground = record(2), background = record(3), emphasis = record(4), frame = record(5);
  const int menu_foreground = record(8), menu_background = record(9);
  const int highlight_foreground = record(10), highlight_background = record(11);

  PrintColours colours{
      .screen = MakeAttribute(foreground, background),
      .emphasis = MakeAttribute(emphasis, background),
      .viewer_frame = MakeAttribute(frame, background),
      .viewer_title = MakeAttribute(highlight_foreground, frame),
      .menu = MakeAttribute(menu_foreground, menu_background),
      .menu_frame = MakeAttribute(highlight_background, menu_background),
      .highlight = MakeAttribute(highlight_foreground, highlight_background),
      .form = MakeAttribute(foreground, background),
      .form_heading = MakeAttribute(emphasis, background),
      .prompt = MakeAttribute(0, 0),
  };
  // One check after all the reads is enough, because a short file replaces the whole set and not
  // just the colours that it lacks.
  if (!in.ok()) colours = kMonochrome;
  // Set last, so that it also replaces the notice colour of the monochrome set chosen just above.
  colours.notice = kBlueOnWhite;
  return colours;
}

}  // namespace zarpo::proposal
