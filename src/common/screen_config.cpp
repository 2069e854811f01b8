/*
 * Supplies the built-in settings and converts ScreenConfig to and from file bytes as a plain
 * memory image, so the order and size of its members are the file format.
 */
#include "common/screen_config.h"

#include <bit>

namespace zarpo {
namespace {

using Image = std::array<char, ScreenConfig::kSize>;

}  // namespace

// Members not named here, such as the port, are 0.
ScreenConfig BuiltInScreenConfig() {
  // clang-format off
  return {.colours = {{{1, 7}, {14, 7}, {11, 7}, {14, 1}, {15, 1}, {11, 1},
                       {15, 4}, {1, 3}, {0, 3}, {11, 0}, {15, 0}, {1, 0}}},
          .printer_type = PrinterType::kLaserJet,
          .monitor_type = MonitorType::kColour};
  // clang-format on
}

ScreenConfig DecodeScreenConfig(std::string_view bytes) {
  Image image{};
  bytes.copy(image.data(), image.size());
  return std::bit_cast<ScreenConfig>(image);
}

std::string EncodeScreenConfig(const ScreenConfig& config) {
  const auto image = std::bit_cast<Image>(config);
  return {image.begin(), image.end()};
}

}  // namespace zarpo
