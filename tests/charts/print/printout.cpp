#include "tests/charts/print/printout.h"

#include <random>

namespace zarpo::test {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  Printout Pcl() {
    while (!rest_.empty()) {
      if (Accept("\033*r1A")) {
        EndPicture();
      } else if (Accept("\033*b")) {
        const int size = Digits(2);
        const bool last_plane = Take(1) == "W";
        ReadPlane(Data(size));
        plane_ = last_plane ? 0 : plane_ + 1;
        top_ += last_plane;
      } else {
        Take(1);
      }
    }
    return Finish();
  }

  Printout NineOr24Pin() {
    int spacing = 0;
    while (!rest_.empty()) {
      if (Accept("\033L")) {
        Strike(Data(Word()), 1, 8);
      } else if (Accept("\033*!")) {
        Strike(Data(3 * Word()), 3, 8);
      } else if (Accept("\033r")) {
        ribbon_ = Take(1)[0] & 7;
      } else if (Accept("\0333")) {
        spacing = Take(1)[0];
      } else if (Accept("\0332")) {
        EndPicture();
      } else if (Accept("\033")) {
        const std::size_t letter = std::string_view("bcm").find(Take(1));
        if (letter != std::string_view::npos) ribbon_ = static_cast<int>(letter);
      } else if (Take(1) == "\n" && spacing != 0) {
        top_ += pins_;
      }
    }
    return Finish();
  }

  Printout SixBit() {
    while (!rest_.empty()) {
      if (Accept("\033;")) {
        Strike(Data(4 * Digits(4)), 4, 6);
      } else if (Accept("\033~C020")) {
        ribbon_ = Digits(1);
      } else if (Accept("\033L08")) {
        EndPicture();
      } else if (Take(1) == "\n") {
        top_ += pins_;
      }
    }
    return Finish();
  }

  // In graphics, character 3 begins a command.
  Printout SevenPin() {
    while (!rest_.empty()) {
      if (Accept("\003\002")) {
        EndPicture();
      } else if (Accept("\003\016") || Accept("\035\003") || Accept("\033A\003")) {
        top_ += pins_;
        const std::size_t size = rest_.find('\003');
        if (size != 0) Strike(Data(size), 1, 7);
      } else {
        Take(1);
      }
    }
    return Finish();
  }

 private:
  std::string_view Take(std::size_t size) {
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(taken.size());
    printout_.outline += taken;
    return taken;
  }

  bool Accept(std::string_view text) {
    return rest_.starts_with(text) && Take(text.size()) == text;
  }
  int Digits(int count) { return std::stoi(std::string(Take(count))); }

  int Word() {
    const int low = static_cast<unsigned char>(Take(1)[0]);
    return low + 256 * Take(1)[0];
  }

  std::string_view Data(std::size_t size) {
    EXPECT_LE(size, rest_.size()) << "The printer is left waiting for graphics data";
    const std::string_view data = rest_.substr(0, size);
    EXPECT_EQ(data.find('\r'), std::string_view::npos);
    rest_.remove_prefix(data.size());
    printout_.outline += '<' + std::to_string(size) + '>';
    return data;
  }

  int* Row(int y, int width) {
    if (y >= std::ssize(dots_)) dots_.resize(y + 1);
    dots_[y].resize(width);
    return dots_[y].data();
  }

  void ReadPlane(std::string_view data) {
    const int width = 8 * static_cast<int>(data.size());
    int* const row = Row(top_, width);
    for (int x = 0; x < width; ++x) row[x] |= (data[x / 8] >> (7 - x % 8) & 1) << plane_;
  }

  void Strike(std::string_view data, int bytes, int dots_per_byte) {
    const int width = static_cast<int>(data.size()) / bytes;
    pins_ = bytes * dots_per_byte;
    for (int pin = 0; pin < pins_; ++pin) {
      const int bit = pins_ == 7 ? pin : dots_per_byte - 1 - pin % dots_per_byte;
      const char* const first = data.data() + pin / dots_per_byte;
      int* const row = Row(top_ + pin, width);
      for (int x = 0; x < width; ++x) row[x] |= (first[x * bytes] >> bit & 1) << ribbon_;
    }
  }

  void EndPicture() {
    if (!dots_.empty()) printout_.pictures.push_back(std::exchange(dots_, {}));
    top_ = pins_ = 0;
  }

  Printout Finish() {
    EndPicture();
    return std::move(printout_);
  }

  std::string_view rest_;
  Printout printout_;
  Dots dots_;
  int top_ = 0, pins_ = 0, plane_ = 0, ribbon_ = 0;
};

// Whether a dot here could make 13 of a byte, in either direction, or 3 on seven pins.
bool IsRisky(const charts::Bitmap& picture, int x, int y) {
  return (picture.At(x - 2, y) && !picture.At(x - 1, y)) ||
         (picture.At(x, y - 2) && !picture.At(x, y - 1)) || (y % 7 == 1 && picture.At(x, y - 1));
}

}  // namespace

Printout ReadBack(int printer, std::string_view bytes) {
  Reader reader(bytes);
  if (printer == 6 || printer == 9) return reader.Pcl();
  if (printer == 7 || printer == 8) return reader.SixBit();
  return printer == 10 || printer == 20 ? reader.SevenPin() : reader.NineOr24Pin();
}

testing::AssertionResult Shows(const Dots& dots, const charts::Bitmap& picture, Placement placement,
                               const std::function<int(int)>& ink) {
  const auto [across, down, left, top] = placement;
  const int rows = std::max<int>(dots.size(), top + down * picture.height());
  for (int y = 0; y < rows; ++y) {
    const int struck = y < std::ssize(dots) ? static_cast<int>(dots[y].size()) : 0;
    const int* const row = struck > 0 ? dots[y].data() : nullptr;
    for (int x = 0; x < struck || x < left + across * picture.width(); ++x) {
      const int colour =
          x < left || y < top ? 0 : picture.At((x - left) / across, (y - top) / down);
      const int dot = x < struck ? row[x] : 0;
      if (dot != (colour == 0 ? 0 : ink(colour))) {
        return testing::AssertionFailure()
               << "dot " << x << ", " << y << " is " << dot << " for colour " << colour;
      }
    }
  }
  return testing::AssertionSuccess();
}

charts::Bitmap Noise(int width, int height, int colours, int factor) {
  std::minstd_rand random(width + height);
  charts::Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!IsRisky(picture, x, y)) picture.Set(x, y, random() / 16 % colours * factor);
    }
  }
  return picture;
}

charts::RasterOutput Into(std::string& bytes, int stop_at) {
  return {[&bytes](std::string_view more) { bytes += more; },
          [stop_at, looks = 0]() mutable { return ++looks == stop_at; }};
}

std::string Times(int count, std::string_view text) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

int Count(std::string_view text, std::string_view part) {
  int count = 0;
  for (auto at = text.find(part); at != text.npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

}  // namespace zarpo::test
