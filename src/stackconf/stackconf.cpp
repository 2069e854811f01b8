/*
 * Changes the STACKS line of the start-up configuration or brings back the first saved copy, and
 * then restarts the PC. RunStackConf picks Switch or Restore from the option. Switch hands the old
 * and new text to Install, which writes both to files of their own before it replaces the
 * configuration. Switch and Restore return true only after the replacement, and without that there
 * is no restart.
 */
#include "stackconf/stackconf.h"

#include "common/text.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/screen.h"
#include "stackconf/stacks_line.h"

namespace zarpo::stackconf {
namespace {

constexpr const char* kConfiguration = "c:\\config.sys";
// The presence of this file is the sign that the configuration has been switched. Restore renames
// it away, so the next switch saves a new first copy.
constexpr const char* kFirstVersion = "c:\\config.$$1";
constexpr const char* kPreviousVersion = "c:\\config.$$2";
constexpr const char* kNewVersion = "c:\\zarpo$$$.sys";

constexpr int kExitOk = 0, kExitFailure = 1;

constexpr std::string_view kUsage =
    "\nUse : STKCONF /1 for configuration option one.\n"
    "      STKCONF /2 for configuration option two.\n"
    "      STKCONF /R to restore original configuration.\n";

// Says what failed, if anything did.
[[nodiscard]] bool Succeeded(DosError error, const char* action, const char* file) {
  if (Failed(error)) {
    WriteStandardOutput(Format("\nCan't %s %s, errno=%d\n", action, file, static_cast<int>(error)));
  }
  return !Failed(error);
}

// The old text is copied aside, not renamed, so that there is never a moment without the file.
[[nodiscard]] bool Install(std::string_view old_text, std::string_view new_text) {
  if (!Succeeded(ReplaceFile(kNewVersion, new_text), "write", kNewVersion)) return false;
  // The first switch saves the text here as the one to restore, and later switches write to the
  // other copy. After /1 and then /2, config.$$1 holds the original text and config.$$2 the text
  // with 0,0.
  const bool first_switch = !FileExists(kFirstVersion);
  const char* copy = first_switch ? kFirstVersion : kPreviousVersion;
  // The order matters: the configuration is replaced only once the copy of its old text has been
  // written.
  if (Succeeded(ReplaceFile(copy, old_text), "write", copy) &&
      Succeeded(RenameFileOver(kNewVersion, kConfiguration), "replace", kConfiguration)) {
    return true;
  }
  (void)Succeeded(DeleteFile(kNewVersion), "delete", kNewVersion);
  return false;
}

[[nodiscard]] bool Switch(std::string_view setting) {
  const FileContents old = ReadFile(kConfiguration);
  if (!old || IsReadOnly(kConfiguration)) return false;
  return Install(old.bytes, WithStacks(old.bytes, setting));
}

// Once the first version is back, the restore has worked; a copy that stays is only untidy.
[[nodiscard]] bool Restore() {
  if (!Succeeded(RenameFileOver(kFirstVersion, kConfiguration), "replace", kConfiguration)) {
    return false;
  }
  // After a single switch there is no second copy, so a file that is not found counts as deleted.
  const DosError error = DeleteFile(kPreviousVersion);
  if (Failed(error) && error != DosError::kNotFound) {
    WriteStandardOutput(Format("\n%s is still there: can't delete it, errno=%d\n", kPreviousVersion,
                               static_cast<int>(error)));
  }
  return true;
}

}  // namespace

int RunStackConf(const Arguments& arguments) {
  OnOutOfMemory([] {
    WriteStandardOutput("\nNot enough memory\n");
    return kExitFailure;
  });
  const std::optional<Option> option = ParseOption(JoinWords(arguments));
  if (!option) {
    WriteStandardOutput(kUsage);
    return kExitFailure;
  }
  // Without the first copy there is nothing to put back, so this counts as success and the PC is
  // not restarted.
  if (option == Option::kRestore && !FileExists(kFirstVersion)) {
    WriteStandardOutput("\nYour original configuration is in effect\n");
    return kExitOk;
  }
  const bool changed =
      option == Option::kRestore ? Restore() : Switch(option == Option::kOne ? "0,0" : "20,128");
  if (!changed) return kExitFailure;

  WriteStandardOutput("\nOpen the diskette drive door and press a key to restart your system...");
  KeyboardRead();
  WarmRestart();
}

}  // namespace zarpo::stackconf
