/*
 * Gets a rate archive unpacked from a drive, asking at the keyboard when the drive at hand cannot
 * supply it. The first attempt leaves the screen alone. If it fails, question, drive check and
 * file check repeat until the archive turns up or Esc is pressed. The drive letter goes through
 * that loop by reference, so an accepted answer becomes the next proposal and reaches the caller.
 */
#include "calc/rates/diskette.h"

#include "calc/rates/archives.h"
#include "common/text.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/keyboard.h"

namespace zarpo::calc {
namespace {

// The question starts in column 12 and is 48 characters long with its final blank, so the answer
// belongs in column 60. New wording there means a new column here.
constexpr Position kDriveLetter{10, 60};

std::string ArchiveOn(char drive, const std::string& file) {
  // Drive b and RATES.DAT give b:\rfdata\RATES.zip.
  return std::string{drive, ':', '\\'} + ArchivePath(kRateDirectory + file);
}

// Only diskette drives are probed; any other counts as ready.
DriveStatus StatusOf(char drive) {
  const char letter = UpperCase(drive);
  return letter == 'A' || letter == 'B' ? ProbeDrive(letter) : DriveStatus::kReady;
}

void ShowDiskError(DriveStatus status, const BoxColours& colours) {
  Beep();
  DrawPromptBox(colours);
  WriteText({10, 11},
            status == DriveStatus::kInvalid
                ? "Invalid Drive, close and press any key when ready"
                : "Drive door is opened, close and press any key when ready",
            colours.prompt);
  WriteText({11, 11}, "or ESC to quit", colours.prompt);
}

// False after Esc.
[[nodiscard]] bool WaitForDrive(char drive, const BoxColours& colours) {
  // The drive is probed again after each key, so a key pressed too early only brings the message
  // back.
  for (DriveStatus status; (status = StatusOf(drive)) != DriveStatus::kReady;) {
    ShowDiskError(status, colours);
    if (KeyboardRead() == kKeyEsc) return false;
  }
  return true;
}

void DrawQuestion(const std::string& file, char drive, const BoxColours& colours) {
  DrawPromptBox(colours);
  const std::string lead = "Rate Files ", name(UpTo(file, '.'));
  WriteText({9, 12}, lead + name + " not found in current or A drive", colours.prompt);
  RecolourRect({9, 12 + Length(lead), 1, Length(name)}, colours.highlight);
  WriteText({10, 12}, "Which drive contains the rate file information? ", colours.prompt);
  WriteCell(kDriveLetter, {drive, colours.highlight});
  WriteText({11, 12}, "Please insert the disk, if necessary, and press ENTER", colours.prompt);
  WriteText({12, 12}, "or press ESC to quit", colours.prompt);
}

bool IsLetter(Key key) { return UpperCaseKey(key) >= 'A' && UpperCaseKey(key) <= 'Z'; }

// The letter as it was typed, the proposed one for Enter, and nothing for Esc.
std::optional<char> ReadDriveLetter(char proposed) {
  CursorMove(kDriveLetter);
  CursorShow();
  Key key = KeyboardRead();
  while (key != kKeyEnter && key != kKeyEsc && !IsLetter(key)) key = KeyboardRead();
  CursorHide();
  if (key == kKeyEsc) return std::nullopt;
  return key == kKeyEnter ? proposed : static_cast<char>(key);
}

// Asks until the drive holds the archive. False after Esc.
[[nodiscard]] bool AskForDrive(const std::string& file, char& drive, const BoxColours& colours) {
  do {
    Beep();
    DrawQuestion(file, drive, colours);
    const std::optional<char> letter = ReadDriveLetter(drive);
    if (!letter || !WaitForDrive(*letter, colours)) return false;
    // Set before the archive is looked for, so that the next question proposes the drive just
    // tried.
    drive = *letter;
  } while (!FileExists(ArchiveOn(drive, file)));
  return true;
}

}  // namespace

std::optional<std::string> PromptForRateDisk(const std::string& file, char& drive,
                                             const BoxColours& colours) {
  // A drive that is not ready goes straight to the question, without a call of the extractor.
  if (StatusOf(drive) == DriveStatus::kNotReady || !ExtractRateZip(ArchiveOn(drive, file))) {
    const ScreenImage screen = ScreenSave();
    const bool found = AskForDrive(file, drive, colours);
    ScreenRestore(screen);
    if (!found) return std::nullopt;
    // The loop has only established that the archive exists. If unpacking fails, the caller
    // notices when it opens the rate file.
    ExtractRateZip(ArchiveOn(drive, file));
  }
  return ArchiveOn(drive, file);
}

}  // namespace zarpo::calc
