// Reading the graph program's files, and keeping track of what was wrong with them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarpo::charts {

// Only the first problem is kept, and what fails gives an empty value, so a caller reads all that
// it needs and checks once.
class DataFiles {
 public:
  // The bytes of a file that has to be there.
  std::string Read(std::string_view path);

  // The same through a decoder that returns an optional.
  template <typename Decode>
  auto Load(std::string_view path, Decode decode) {
    auto decoded = decode(Read(path));
    if (!decoded) Refuse(path);
    return decoded ? std::move(*decoded) : typename decltype(decoded)::value_type{};
  }

  // The bytes of a file that the graph can do without. One that was named and is not there earns
  // a warning.
  std::optional<std::string> CheckFileExists(std::string_view name);

  void Refuse(std::string_view path, std::string_view reason = "is incomplete or damaged");

  // A sentence that names the file.
  const std::optional<std::string>& problem() const { return problem_; }
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  std::optional<std::string> problem_;
  std::vector<std::string> warnings_;
};

}  // namespace zarpo::charts
