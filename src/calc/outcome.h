// The ways in which a calculation ends.
#pragma once

#include <cstddef>
#include <string>

namespace zarpo::calc {

// The program's exit codes. The shell shows the proposal only after kOk.
enum class [[nodiscard]] Outcome{
    kOk = 0,
    kNoDefinitionFile = 2,
    kBadConstant = 3,
    kConstantsFailed = 4,  // The file opened, and failed afterwards.
    kNoRateControl = 5,
    kRateControlFailed = 6,  // Likewise.
    kNoMemory = 8,
    kRateUnreachable = 9,
    kBadRate = 10,
    kCancelled = 11,
    kNoRateFits = 12,
    kStepError = 13,
    kNoMemoryForSettings = 254,
    kNoRateFile = 255,
    kBadCommandLine = 255,
};

// Why a record of a product cannot be carried out.
enum class [[nodiscard]] Problem{
    kNone,          kDivideByZero, kNegativeBase,    kNoFinitePower, kNoSuchElement,
    kNoSuchStep,    kNoSuchRule,   kTooManyDecimals, kBadFileName,   kTooManyKeys,
    kTooManyFields, kBadField,     kBadDigits,
};

// A problem and where it lies. Records count from 0, as steps do.
struct Fault {
  Problem problem = Problem::kNone;
  std::string file;
  std::size_t record = 0;
  bool operator==(const Fault&) const = default;
};

}  // namespace zarpo::calc
