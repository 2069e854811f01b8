// The screen and printer settings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/two_letter_code.h"
#include "platform/screen.h"

namespace zarpo {

constexpr std::string_view kScreenConfigFile = "SYSCTL\\SCRN.CFG";

// The file may hold other numbers than the ones that these three name.
enum class PrintMode : std::int16_t { kNotSet = 0, kCondensed = 1, kStandard = 2, kWide = 3 };
enum class MonitorType : std::int16_t { kNotDetected = 0, kMonochrome = 1, kColour = 2 };
enum class PrinterType : std::int16_t {
  kNotChosen = -1,
  kLaserJet = 1,
  kPaintJet = 2,
  kEpson = 3,
  kProprinter = 4,
  kSpinwriter = 5,
  kToshiba = 6,
};

// Not 0 when the agent has changed the report columns.
using CustomColumnsFlag = std::int16_t;

constexpr int kColourPairs = 12;

struct ColourPair {
  std::int16_t foreground, background;
};

constexpr Attribute AttributeOf(ColourPair pair) {
  return static_cast<Attribute>(pair.background * 16 + pair.foreground);
}

// Word for word as the file and the shell's mirror hold it.
struct ScreenConfig {
  static constexpr std::size_t kSize = 120;
  std::array<ColourPair, kColourPairs> colours;  // Of slots 1 to 12.
  std::array<std::int16_t, 2> unused;
  std::int16_t printer_port;
  PrintMode print_mode;
  PrinterType printer_type;
  MonitorType monitor_type;
  CustomColumnsFlag custom_columns;
  TwoLetterCode agent_state;
  std::array<std::int16_t, 28> reserved;
};

// What holds when the file cannot be read.
ScreenConfig BuiltInScreenConfig();

// Words that the bytes do not reach are 0; each reader has its own rule for a short file.
ScreenConfig DecodeScreenConfig(std::string_view bytes);
std::string EncodeScreenConfig(const ScreenConfig& config);

}  // namespace zarpo
