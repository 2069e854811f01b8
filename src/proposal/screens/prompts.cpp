/*
 * Two prompts that write over the screen, wait for the keyboard and then restore the image they
 * saved. One lets a proposed file name be typed anew; the other holds the export until a diskette
 * is in the drive that the name begins with.
 */
#include "proposal/screens/prompts.h"

#include "common/text.h"
#include "proposal/screens/boxes.h"
#include "proposal/screens/field_editor.h"

namespace zarpo::proposal {

FileNameAnswer AskFileName(std::string proposed, const PrintColours& colours) {
  const ScreenImage before = ScreenSave();
  DrawSingleBox({.row = 9, .column = 21, .rows = 7, .columns = 37}, colours.screen, colours.prompt);
  WriteText({11, 25}, "File: ", colours.emphasis);
  WriteText({13, 23}, "Press [ESC] to cancel.  Type in", colours.emphasis);
  WriteText({14, 23}, "the file name and press [ENTER]", colours.emphasis);
  const Key key = EditField({.at = {11, 31}, .width = 21, .attribute = colours.screen}, proposed);
  ScreenRestore(before);

  FileNameAnswer answer{.exit_key = ExitKeyOf(key)};
  // Any other ending key accepts what the field holds, even if that is the unchanged proposal.
  if (key != kKeyEsc && key != kKeyF10) answer.name = proposed;
  return answer;
}

std::string AskForDiskette(const std::string& name, const PrintColours& colours) {
  const std::string drive = UpperCase(Left(name, 2));
  if (drive == "A:" || drive == "B:") {
    const ScreenImage before = ScreenSave();
    WriteText({21, 17}, Format("PLEASE INSERT DISKETTE IN DRIVE %c AND PRESS ENTER", drive[0]),
              colours.screen);
    KeyboardRead();
    ScreenRestore(before);
  }
  // The search starts at the second character, so a leading blank does not give an empty name.
  // Without a blank the whole name is kept.
  return name.substr(0, name.find(' ', 1));
}

}  // namespace zarpo::proposal
