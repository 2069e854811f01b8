#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/drives.h"

namespace zarpo {
namespace {

constexpr mode_t kNewFileMode = 0666, kPermissionBits = 0777;

DosError LastError() { return DosErrorFromErrno(errno); }

DosError Outcome(bool succeeded) { return succeeded ? DosError::kNone : LastError(); }

// A file that is about to be changed.
struct Target {
  DosError error = DosError::kNone;
  std::string host_path;
  std::optional<mode_t> permissions;  // Only when the file exists.
};

Target FindTarget(std::string_view path) {
  const std::optional<std::string> host_path = HostPath(path);
  if (!host_path) return {DosError::kNotFound};
  struct stat status {};
  if (stat(host_path->c_str(), &status) != 0) return {DosError::kNone, *host_path};
  if (!S_ISREG(status.st_mode) || (status.st_mode & S_IWUSR) == 0) return {DosError::kDenied};
  return {DosError::kNone, *host_path, status.st_mode & kPermissionBits};
}

Descriptor OpenForWriting(const std::string& host_path, int flags) {
  return Descriptor(open(host_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, kNewFileMode));
}

// The leading dot hides it from FindFiles if a kill leaves it behind, and the next try reuses it.
std::string TemporaryBeside(std::string host_path) {
  return host_path.insert(host_path.rfind('/') + 1, ".") + ".new";
}

DosError WriteAndRename(const Target& target, std::string_view bytes) {
  const std::string temporary = TemporaryBeside(target.host_path);
  Descriptor file = OpenForWriting(temporary, O_TRUNC | O_NOFOLLOW);
  if (!file) return LastError();
  // Some file systems have no permissions to keep.
  if (target.permissions) fchmod(file.number(), *target.permissions);
  const DosError error =
      Outcome(WriteAll(file.number(), bytes) && fdatasync(file.number()) == 0 && file.Close() &&
              std::rename(temporary.c_str(), target.host_path.c_str()) == 0);
  if (Failed(error)) unlink(temporary.c_str());
  return error;
}

}  // namespace

FileContents ReadFile(std::string_view path) {
  const std::optional<std::string> host_path = HostPath(path);
  if (!host_path) return {DosError::kNotFound};
  // Without O_NONBLOCK, a named pipe in the file's place would block for ever.
  const Descriptor file(open(host_path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file) return {LastError()};
  struct stat status {};
  if (fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return {DosError::kInputOutput};
  }
  FileContents contents;
  contents.bytes.reserve(static_cast<std::size_t>(status.st_size));
  if (!ReadToEnd(file.number(), contents.bytes)) return {DosError::kInputOutput};
  return contents;
}

DosError WriteFile(std::string_view path, std::string_view bytes) {
  const Target target = FindTarget(path);
  if (Failed(target.error)) return target.error;
  // Cutting the file to its new size afterwards, not to nothing first, spares the flush to disk
  // that some file systems make when an emptied file is closed.
  Descriptor file = OpenForWriting(target.host_path, 0);
  return Outcome(file && WriteAll(file.number(), bytes) &&
                 ftruncate(file.number(), static_cast<off_t>(bytes.size())) == 0 && file.Close());
}

DosError ReplaceFile(std::string_view path, std::string_view bytes) {
  const Target target = FindTarget(path);
  if (Failed(target.error)) return target.error;
  // Settings are mostly saved unchanged, and waiting for the disk is the slowest thing we do.
  if (const FileContents old = ReadFile(path); old && old.bytes == bytes) return DosError::kNone;
  return WriteAndRename(target, bytes);
}

DosError UpdateFile(std::string_view path, std::string_view bytes) {
  const Target target = FindTarget(path);
  if (Failed(target.error)) return target.error;
  return target.permissions ? ReplaceFile(path, bytes) : DosError::kNotFound;
}

bool FileExists(std::string_view pattern) { return !FindFiles(pattern).empty(); }

bool IsReadOnly(std::string_view path) { return FindTarget(path).error == DosError::kDenied; }

DosError DeleteFile(std::string_view path) {
  const Target target = FindTarget(path);
  return Failed(target.error) ? target.error : Outcome(unlink(target.host_path.c_str()) == 0);
}

DosError RenameFile(std::string_view from, std::string_view to) {
  return FindTarget(from).permissions && FindTarget(to).permissions ? DosError::kDenied
                                                                    : RenameFileOver(from, to);
}

DosError RenameFileOver(std::string_view from, std::string_view to) {
  const std::optional<std::string> source = HostPath(from);
  if (!source) return DosError::kNotFound;
  const Target target = FindTarget(to);
  if (Failed(target.error)) return target.error;
  return Outcome(std::rename(source->c_str(), target.host_path.c_str()) == 0);
}

DosError ResizeFile(std::string_view path, std::size_t size) {
  const Target target = FindTarget(path);
  if (Failed(target.error)) return target.error;
  return Outcome(truncate(target.host_path.c_str(), static_cast<off_t>(size)) == 0);
}

std::optional<LogFile> LogFile::Open(std::string_view path, Mode mode) {
  const Target target = FindTarget(path);
  if (Failed(target.error)) return std::nullopt;
  // Always appending, because a child may empty or write the same log.
  Descriptor file =
      OpenForWriting(target.host_path, O_APPEND | (mode == Mode::kCreate ? O_TRUNC : 0));
  if (!file) return std::nullopt;
  return LogFile(std::move(file));
}

void LogFile::Write(std::string_view text) const {
  std::string bytes;
  for (const char character : text) {
    if (character == '\n') bytes += '\r';
    bytes += character;
  }
  (void)WriteAll(file_.number(), bytes);
}

}  // namespace zarpo
