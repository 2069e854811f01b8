// An open POSIX file descriptor, for the platform layer and the host.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace zarpo {

// Closes its descriptor when it goes.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~Descriptor() { (void)Close(); }

  explicit operator bool() const { return number_ >= 0; }
  int number() const { return number_; }

  // Some file systems report a failed write only here.
  [[nodiscard]] bool Close();

 private:
  int number_ = -1;
};

// Both leave the reason for a failure in errno.
[[nodiscard]] bool WriteAll(int descriptor, std::string_view bytes);
[[nodiscard]] bool ReadToEnd(int descriptor, std::string& bytes);

}  // namespace zarpo
