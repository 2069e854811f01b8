// Files, by DOS path. They are small, so most are read and written whole; a std::string holds the
// bytes, and no line ends are translated. A file without write permission is read-only to everyone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/descriptor.h"
#include "platform/dos_error.h"

namespace zarpo {

struct [[nodiscard]] FileContents {
  // kInputOutput when the file is there but cannot be read; any other when it cannot be opened.
  DosError error = DosError::kNone;
  std::string bytes;

  explicit operator bool() const { return !Failed(error); }
  bool opened() const { return !Failed(error) || error == DosError::kInputOutput; }
};

FileContents ReadFile(std::string_view path);

// Creates or empties a file and writes it. For work files, which a failure may leave cut short.
DosError WriteFile(std::string_view path, std::string_view bytes);

// Creates or replaces a file so that, whatever happens, it is either the old or the new one, whole.
DosError ReplaceFile(std::string_view path, std::string_view bytes);

// The same for a file that must already exist.
DosError UpdateFile(std::string_view path, std::string_view bytes);

// Whether an ordinary file matches; the name may hold wildcards.
bool FileExists(std::string_view pattern);

bool IsReadOnly(std::string_view path);

DosError DeleteFile(std::string_view path);

// As in DOS, a file that already has the new name is kept, and the answer is kDenied.
DosError RenameFile(std::string_view from, std::string_view to);

// The same, but a file that has the new name gives way, with no moment in which the name is free.
DosError RenameFileOver(std::string_view from, std::string_view to);

// Cuts an existing file, or lengthens it with zeros.
DosError ResizeFile(std::string_view path, std::size_t size);

// A text file that grows as things happen. Each text is on disk when Write returns.
class LogFile {
 public:
  enum class Mode { kCreate, kAppend };
  [[nodiscard]] static std::optional<LogFile> Open(std::string_view path, Mode mode);

  // "\n" is written as CR LF. A log that cannot be written must not stop the work, so no failure
  // is reported.
  void Write(std::string_view text) const;

  int descriptor() const { return file_.number(); }

 private:
  explicit LogFile(Descriptor file) : file_(std::move(file)) {}

  Descriptor file_;
};

}  // namespace zarpo
