#include "charts/data/data_files.h"

#include "common/text.h"
#include "platform/files.h"

namespace zarpo::charts {

std::string DataFiles::Read(std::string_view path) {
  FileContents file = ReadFile(path);
  if (!file) Refuse(path, file.error == DosError::kNotFound ? "was not found" : "cannot be read");
  return std::move(file.bytes);
}

std::optional<std::string> DataFiles::CheckFileExists(std::string_view name) {
  const std::string path = UpperCase(name);
  // This leaves out the blanks and underscores of an item that was not filled in.
  if (path.empty() || path[0] < '!' || path[0] > '\\') return {};
  if (FileContents file = ReadFile(path)) return std::move(file.bytes);
  warnings_.push_back("WARNING: " + path + " not found, press any key.");
  return {};
}

void DataFiles::Refuse(std::string_view path, std::string_view reason) {
  if (!problem_) problem_ = std::string(path) + ' ' + std::string(reason) + '.';
}

}  // namespace zarpo::charts
