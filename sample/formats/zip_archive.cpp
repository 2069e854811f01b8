/*
 * Packs named byte strings into a ZIP archive with libzip, wholly in memory. The library borrows
 * the members' bytes, packs them when the archive closes, and the result is read back from the
 * same buffer.
 */
#include "sample/formats/zip_archive.h"

#include <zip.h>

#include "sample/formats/mistake.h"

namespace zarpo::sample {
namespace {

// 1 January 1991, as DOS packs a date.
constexpr zip_uint16_t kMemberDate = (1991 - 1980) << 9 | 1 << 5 | 1;

void Check(bool succeeded) {
  if (!succeeded) Mistake("an archive cannot be packed");
}

}  // namespace

std::string ZipArchive(const std::map<std::string, std::string>& members) {
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
  Check(archive != nullptr);
  // Closing the archive gives up its hold on the buffer. This second hold keeps the result
  // readable until zip_source_free.
  zip_source_keep(memory);
  for (const auto& [name, bytes] : members) {
    // The last 0 leaves the bytes with the caller, so members must stay alive until zip_close.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
    Check(index >= 0 && zip_file_set_dostime(archive, index, 0, kMemberDate, 0) == 0);
  }

  zip_stat_t status;
  Check(zip_close(archive) == 0 && zip_source_stat(memory, &status) == 0 &&
        zip_source_open(memory) == 0);
  std::string packed(status.size, '\0');
  Check(zip_source_read(memory, packed.data(), packed.size()) == std::ssize(packed));
  zip_source_free(memory);
  return packed;
}

}  // namespace zarpo::sample
