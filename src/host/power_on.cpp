/*
 * Locks the drives folder, builds the machine from the options and extends the PATH. PowerOn takes
 * these steps in a fixed order and gives up with one complaint when a checked step fails. The lock
 * comes first, so a second host on the same folder stops before it makes a machine. The caller
 * must keep the returned descriptor for the whole run, because closing it lets the lock go.
 */
#include "host/power_on.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "host/report.h"
#include "platform/drives.h"
#include "platform/machine.h"

namespace zarpo::host {
namespace {

namespace fs = std::filesystem;

// Programs run in other directories than the host.
std::string Absolute(const std::string& path) {
  std::error_code error;
  return fs::absolute(path, error);
}

// The shell takes everything inside single quotes as it is, except the quote itself, so that one
// closes the quotes, is escaped and opens them again: it's becomes 'it'\''s'.
std::string QuoteForShell(const std::string& text) {
  std::string quoted = "'";
  for (const char character : text) {
    quoted += character == '\'' ? "'\\''" : std::string{character};
  }
  return quoted + "'";
}

std::string PrinterTarget(const std::string& given) {
  if (given.empty()) return given;
  if (!given.starts_with('|')) return Absolute(given);
  // With the host started in /home/pc, "|lpr" becomes "|cd '/home/pc/.' || exit; lpr", so the
  // command runs where the user gave it.
  return "|cd " + QuoteForShell(Absolute(".")) + " || exit; " + given.substr(1);
}

// The lock is on the folder itself, so there is no file that a crash could leave behind.
Descriptor LockFolder(const std::string& path) {
  Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) {
    ComplainOfErrno("cannot open the drives folder " + path);
  } else if (flock(folder.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    Complain("the drives folder " + path + " is in use by another zarpo");
    return {};
  }
  return folder;
}

void AppendOwnFolderToPath() {
  std::error_code error;
  const std::string folder = fs::read_symlink("/proc/self/exe", error).parent_path();
  const char* path = std::getenv("PATH");
  const std::string usual = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  // The folder goes last, so a command of the same name in an earlier folder wins.
  if (!error) setenv("PATH", (usual + ':' + folder).c_str(), 1);
}

}  // namespace

Descriptor PowerOn(const Options& options) {
  Descriptor lock = LockFolder(options.drives);
  if (!lock) return {};
  if (!CreateMachine({.drives_folder = Absolute(options.drives),
                      .printer_target = PrinterTarget(options.printer),
                      .adapter = options.adapter.value_or(Adapter::kVga),
                      .date = options.date})) {
    ComplainOfErrno("cannot make the machine's memory");
    return {};
  }
  if (Failed(ChangeDirectory("."))) {
    Complain("the drives folder " + options.drives + " holds no C/ZARPO");
    return {};
  }
  AppendOwnFolderToPath();
  return lock;
}

}  // namespace zarpo::host
