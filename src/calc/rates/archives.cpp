/*
 * Unpacks rate archives and clears the unpacked files away afterwards, holding disk space in a
 * reserve file in between. ExtractRateZip deletes the reserve, which frees its room for unpacking;
 * ReleaseRateWork makes a new one from an unpacked file and sets its size. Both report trouble in
 * the same log and carry on where they can.
 */
#include "calc/rates/archives.h"

#include <optional>

#include "common/text.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/screen.h"

namespace zarpo::calc {
namespace {

constexpr char kLogFile[] = "loadcon.err", kReserveFile[] = "rfdata\\ratework.db";
constexpr std::size_t kReserveSize = 450000;

using Log = std::optional<LogFile>;

// Without a log, its lines go to the screen.
void Note(const Log& log, const std::string& line) {
  log ? log->Write(line) : WriteStandardOutput(line);
}

void NoteError(const Log& log, const char* prefix, DosError error) {
  Note(log, Format("%serrno=%d\n", prefix, static_cast<int>(error)));
}

void Remove(const Log& log, const std::string& path) {
  if (Failed(DeleteFile(path))) Note(log, "can't remove file " + path + ", rc=-1\n");
}

std::string BaseOf(const std::string& path) { return std::string(UpTo(path, '.')); }

// One of the unpacked files becomes the new reserve, and the others go.
void RemoveUnpacked(const Log& log, const std::string& base) {
  // The rename has to precede the removal. When it succeeds, the .db3 file no longer matches the
  // pattern below and survives as the reserve; when it is denied, the file is removed with the
  // rest.
  const DosError error = RenameFile(base + ".db3", kReserveFile);
  // It is denied when there already is a reserve.
  if (Failed(error) && error != DosError::kDenied) {
    Note(log, "can't rename file " + base + ".db3, rc=-1\n");
  }
  // The names found carry no directory, so it is put in front again.
  for (const std::string& name : FindFiles(base + ".db?")) Remove(log, kRateDirectory + name);
}

void ResizeReserve(const Log& log) {
  const DosError error = ResizeFile(kReserveFile, kReserveSize);
  if (!Failed(error)) return;
  // These two errors mean that the file was never opened; others are put down to the change of
  // size.
  const bool opened = error != DosError::kNotFound && error != DosError::kDenied;
  NoteError(log, opened ? "can't change ratework.db size, " : "can't open file ratework.db, ",
            error);
}

}  // namespace

std::string ArchivePath(const std::string& path) { return BaseOf(path) + ".zip"; }

// Only a missing archive gives false. A failing pkunzip is logged and still gives true, so the
// caller cannot take true as proof that the files are there.
bool ExtractRateZip(const std::string& archive) {
  const Log log = LogFile::Open(kLogFile, LogFile::Mode::kCreate);
  if (!FileExists(archive)) {
    NoteError(log, "zip file not found, ", DosError::kNotFound);
    return false;
  }
  // A reserve that cannot be removed costs only a line in the log.
  Remove(log, kReserveFile);
  // The -o switch makes pkunzip overwrite existing files without asking.
  const RunResult result = RunCommand({.file = "pkunzip",
                                       .arguments = {"-o", archive, kRateDirectory},
                                       .output = log ? &*log : nullptr});
  if (result.exit_code != 0) NoteError(log, "", result.error);
  return true;
}

void ReleaseRateWork(const std::vector<std::string>& rate_paths) {
  const Log log = LogFile::Open(kLogFile, LogFile::Mode::kAppend);
  // With two paths and no reserve yet, the first supplies it; the second rename is denied, and all
  // its files go. The size is set once, after the loop.
  for (const std::string& path : rate_paths) RemoveUnpacked(log, BaseOf(path));
  ResizeReserve(log);
}

}  // namespace zarpo::calc
