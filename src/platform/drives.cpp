/*
 * Turns DOS paths into host paths in two stages. Resolve works on the text alone: from the current
 * directory it makes a drive and a list of names, with "." and ".." worked out. Locate then walks
 * the host's folders from the drive's own, finding each name in any case. HostPath, and through it
 * FindFiles, uses both stages, as does ChangeDirectory, which stores its result in the machine for
 * the next Resolve to start from.
 */
#include "platform/drives.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/code_page.h"
#include "platform/machine.h"

namespace zarpo {
namespace {

constexpr std::string_view kSeparators = "\\/";

// A path from the root of a drive, with no "." or ".." left in it.
struct AbsolutePath {
  char drive = 'C';
  std::vector<std::string> names;
};

char Upper(char character) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
}

bool IsForbidden(char character) {
  constexpr std::string_view kForbidden = "\":*?<>|";
  return static_cast<unsigned char>(character) < ' ' ||
         kForbidden.find(character) != kForbidden.npos;
}

[[nodiscard]] bool Descend(AbsolutePath& path, std::string_view name) {
  // Empty names come from a leading or doubled separator and count for nothing.
  if (name.empty() || name == ".") return true;
  if (name == "..") {
    // Failing here, at the root, keeps a path from climbing out of its drive's folder.
    if (path.names.empty()) return false;
    path.names.pop_back();
    return true;
  }
  // "README. " becomes "README". For a name of dots and blanks alone, such as "...", the search
  // gives npos, npos + 1 is 0, and the empty result is refused below.
  name = name.substr(0, name.find_last_not_of(". ") + 1);
  if (name.empty() || std::ranges::any_of(name, IsForbidden)) return false;
  path.names.emplace_back(name);
  return true;
}

bool HasDrive(std::string_view text) { return text.size() >= 2 && text[1] == ':'; }

// Follows a text from a directory. Every drive but the directory's own stands at its root.
std::optional<AbsolutePath> Follow(AbsolutePath path, std::string_view text) {
  if (HasDrive(text)) {
    // With C:\ZARPO as the directory, "C:X" keeps its names and means C:\ZARPO\X, while "D:X"
    // means D:\X.
    if (Upper(text[0]) != path.drive) path = {.drive = Upper(text[0])};
    text.remove_prefix(2);
  }
  if (text.find_first_of(kSeparators) == 0) path.names.clear();
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of(kSeparators), text.size());
    if (!Descend(path, text.substr(0, end))) return std::nullopt;
    // No separator follows the last name, so end + 1 would pass the end of the text.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return path;
}

std::optional<AbsolutePath> Resolve(std::string_view text) {
  // The stored directory is itself followed from C:\, which also stands in for it if it cannot be
  // followed.
  return Follow(Follow({}, CurrentDirectory()).value_or(AbsolutePath{}), text);
}

std::vector<std::string> ListFolder(const std::string& folder) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
  if (!listing) return names;
  while (const dirent* entry = readdir(listing.get())) names.emplace_back(entry->d_name);
  // The host lists entries in no fixed order. Sorting also settles which one FindHostEntry picks
  // when several differ only in case.
  std::ranges::sort(names);
  return names;
}

bool IsOfType(const std::string& host_path, mode_t type) {
  struct stat status {};
  return stat(host_path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

std::optional<std::string> DriveFolder(char letter) {
  // Expects upper case, which Follow and ProbeDrive see to. A path such as "1:X" ends here.
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  return FindHostEntry(TheMachine().drives_folder.Get(), {letter});
}

std::optional<std::string> Locate(const AbsolutePath& path) {
  std::optional<std::string> place = DriveFolder(path.drive);
  for (std::size_t i = 0; place && i < path.names.size(); ++i) {
    const std::string name = TextToUtf8(path.names[i]);
    const std::optional<std::string> entry = FindHostEntry(*place, name);
    const bool is_last = i + 1 == path.names.size();
    // A missing last name is added as it was written, so that a caller can create it. A missing
    // name before that empties place, which ends the loop.
    place = entry || !is_last ? entry : *place + '/' + name;
  }
  return place;
}

// As in DOS, "*" stands for the rest of the text and "?" for one character or for none at the end.
bool MatchesField(std::string_view text, std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '*') return true;
    if (pattern[i] == '?') continue;
    if (i >= text.size() || Upper(text[i]) != Upper(pattern[i])) return false;
  }
  // Without a star, the text may not be longer than the pattern: "AB?" takes "AB" and "ABC" but
  // not "ABCD".
  return text.size() <= pattern.size();
}

// Both texts are split at their first dot and the halves matched apart. So "*.*" also takes
// "README", whose type is empty, while "*" alone does not take "A.TXT".
bool Matches(std::string_view name, std::string_view pattern) {
  const auto base = [](std::string_view text) { return text.substr(0, text.find('.')); };
  const auto type = [&](std::string_view text) {
    return text.substr(std::min(base(text).size() + 1, text.size()));
  };
  return MatchesField(base(name), base(pattern)) && MatchesField(type(name), type(pattern));
}

}  // namespace

std::optional<std::string> FindHostEntry(const std::string& folder, const std::string& name) {
  const std::string prefix = folder + '/';
  struct stat status {};
  // The exact spelling wins over one in another case and spares the listing. Unlike stat, lstat
  // also finds a symbolic link whose target is missing.
  if (lstat((prefix + name).c_str(), &status) == 0) return prefix + name;
  for (const std::string& entry : ListFolder(folder)) {
    if (strcasecmp(entry.c_str(), name.c_str()) == 0) return prefix + entry;
  }
  return std::nullopt;
}

DriveStatus ProbeDrive(char letter) {
  letter = Upper(letter);
  const std::optional<std::string> folder = DriveFolder(letter);
  if (folder && IsOfType(*folder, S_IFDIR)) return DriveStatus::kReady;
  return letter == 'A' || letter == 'B' ? DriveStatus::kNotReady : DriveStatus::kInvalid;
}

std::string CurrentDirectory() { return TheMachine().current_directory.Get(); }

DosError ChangeDirectory(std::string_view path) {
  const std::optional<AbsolutePath> target = Resolve(path);
  const std::optional<std::string> folder = target ? Locate(*target) : std::nullopt;
  if (!target || !folder || !IsOfType(*folder, S_IFDIR)) return DosError::kNotFound;
  std::string text{target->drive, ':'};
  for (const std::string& name : target->names) text += '\\' + name;
  TheMachine().current_directory.Set(target->names.empty() ? text + '\\' : text);
  return DosError::kNone;
}

std::vector<std::string> FindFiles(std::string_view pattern) {
  // Without a separator, npos + 1 is 0: the whole pattern is the name, and the empty path before
  // it resolves to the current directory. In "C:*.TXT" the name starts after the colon.
  const std::size_t name_start = pattern.find_last_of("\\/:") + 1;
  const std::optional<std::string> folder = HostPath(pattern.substr(0, name_start));
  std::vector<std::string> found;
  if (!folder) return found;
  for (const std::string& entry : ListFolder(*folder)) {
    const std::optional<std::string> name = FromUtf8(entry);
    const bool hidden = entry.starts_with('.');
    // The type is tested last, so the host is asked only about entries whose names match.
    if (name && !hidden && Matches(*name, pattern.substr(name_start)) &&
        IsOfType(*folder + '/' + entry, S_IFREG)) {
      found.push_back(*name);
    }
  }
  return found;
}

std::optional<std::string> HostPath(std::string_view path) {
  const std::optional<AbsolutePath> absolute = Resolve(path);
  return absolute ? Locate(*absolute) : std::nullopt;
}

}  // namespace zarpo
