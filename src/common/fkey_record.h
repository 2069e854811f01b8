// The installed labels of the function keys.
#pragma once

#include <string>
#include <string_view>

namespace zarpo {

constexpr std::string_view kFKeyFile = "SYSCTL\\KZSYS.KFM";

// The file has one line for each of F1 to F10.
constexpr int kFunctionKeys = 10;

// One line of the file, as it is shown: the columns that a short line lacks read as blanks.
struct FKeyRecord {
  std::string label;
  bool ends_proposal = false;  // Whether the key may end the proposal printer.
};

FKeyRecord DecodeFKeyRecord(std::string_view line);

}  // namespace zarpo
