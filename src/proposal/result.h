// How a failure travels up to the one place that shows it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/files.h"

namespace zarpo::proposal {

// What went wrong and with which file, in the words that the agent will read.
struct FileProblem {
  std::string_view what;
  std::string file;
};

constexpr std::string_view kCannotRead = "CANNOT READ", kCannotWrite = "CANNOT WRITE";
constexpr std::string_view kDamaged = "DAMAGED FILE";

// Of work that gives no value: empty when it succeeded.
using MaybeProblem = std::optional<FileProblem>;

// A value, or the problem that stood in its way.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : content_(std::move(value)) {}
  Result(FileProblem problem) : content_(std::move(problem)) {}

  explicit operator bool() const { return content_.index() == 0; }
  T& operator*() { return std::get<T>(content_); }
  T* operator->() { return &**this; }
  const FileProblem& problem() const { return std::get<FileProblem>(content_); }

 private:
  std::variant<T, FileProblem> content_;
};

// Reads a file through a decoder, which gives nothing for bytes that it cannot accept.
template <typename Decode>
auto LoadFile(std::string_view path, Decode decode)
    -> Result<typename decltype(decode(path))::value_type> {
  const FileContents file = ReadFile(path);
  if (!file) return FileProblem{kCannotRead, std::string(path)};
  auto decoded = decode(file.bytes);
  if (!decoded) return FileProblem{kDamaged, std::string(path)};
  return *std::move(decoded);
}

// Turns the outcome of writing a file into a problem.
[[nodiscard]] inline MaybeProblem CheckWritten(DosError error, std::string_view path) {
  if (Failed(error)) return FileProblem{kCannotWrite, std::string(path)};
  return std::nullopt;
}

// For what the agent wants to keep: a failure leaves the old file.
[[nodiscard]] inline MaybeProblem SaveFile(std::string_view path, std::string_view bytes) {
  return CheckWritten(ReplaceFile(path, bytes), path);
}

// For what every run makes anew.
[[nodiscard]] inline MaybeProblem WriteWorkFile(std::string_view path, std::string_view bytes) {
  return CheckWritten(WriteFile(path, bytes), path);
}

}  // namespace zarpo::proposal
