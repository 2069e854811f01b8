#include "host/pkunzip/extractor.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <array>
#include <memory>

#include "platform/code_page.h"
#include "platform/descriptor.h"
#include "platform/drives.h"
#include "platform/files.h"

namespace zarpo::host {
namespace {

constexpr int kExitDone = 0, kExitFailed = 1, kExitUsage = 2;

// Far above any rate file. A small archive can claim to hold gigabytes.
constexpr std::size_t kLargestMember = 64 << 20;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Member = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// To standard output, which is the caller's log, and never to the screen.
void Say(const std::string& line) { (void)WriteAll(STDOUT_FILENO, line + "\r\n"); }

// Nothing when it is damaged: the checksum is compared on reaching the end.
std::optional<std::string> ReadMember(zip_t& archive, zip_uint64_t index) {
  const Member member(zip_fopen_index(&archive, index, 0), zip_fclose);
  std::string bytes;
  std::array<char, 1 << 16> buffer;
  while (member && bytes.size() <= kLargestMember) {
    const zip_int64_t count = zip_fread(member.get(), buffer.data(), buffer.size());
    if (count == 0) return bytes;
    if (count < 0) break;
    bytes.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return std::nullopt;
}

[[nodiscard]] bool ExtractMember(zip_t& archive, zip_uint64_t index, const std::string& directory) {
  const char* stored_name = zip_get_name(&archive, index, 0);
  if (stored_name == nullptr) return false;
  const std::string path = stored_name, name = path.substr(path.find_last_of("/\\:") + 1);
  const bool is_directory = name.empty();
  if (is_directory) return true;

  const std::optional<std::string> bytes = ReadMember(archive, index);
  if (!bytes) {
    Say("Damaged: " + name);
    return false;
  }
  const std::optional<std::string> dos_name = FromUtf8(name);
  const bool written = dos_name && !Failed(ReplaceFile(directory + '\\' + *dos_name, *bytes));
  Say((written ? "Unpacked: " : "Cannot write: ") + name);
  return written;
}

}  // namespace

int RunExtractor(const Arguments& arguments) {
  if (arguments.size() != 3 || arguments[0] != "-o") {
    Say("Usage: pkunzip -o ARCHIVE DIRECTORY");
    return kExitUsage;
  }
  const std::string &path = arguments[1], &directory = arguments[2];

  const std::optional<std::string> host_path = FileExists(path) ? HostPath(path) : std::nullopt;
  const Archive archive(host_path ? zip_open(host_path->c_str(), ZIP_RDONLY, nullptr) : nullptr,
                        zip_discard);
  if (!archive) {
    Say("Cannot read archive: " + TextToUtf8(path));
    return kExitFailed;
  }

  // If it neither exists nor can be made, writing the members will say so.
  if (const std::optional<std::string> folder = HostPath(directory)) mkdir(folder->c_str(), 0777);
  int exit_code = kExitDone;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    if (!ExtractMember(*archive, index, directory)) exit_code = kExitFailed;
  }
  return exit_code;
}

}  // namespace zarpo::host
