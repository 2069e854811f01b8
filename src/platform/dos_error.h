// Why an operation on a file or a program failed.
#pragma once

namespace zarpo {

// The numbers are the ones that the logs show.
enum class [[nodiscard]] DosError{
    kNone = 0,      kNotFound = 2, kInputOutput = 5, kArgumentsTooLong = 7, kNotRunnable = 8,
    kNoMemory = 12, kDenied = 13,  kInvalid = 22,    kDiskFull = 28,
};

constexpr bool Failed(DosError error) { return error != DosError::kNone; }

// For the platform layer: the nearest one to a POSIX error number.
DosError DosErrorFromErrno(int number);

}  // namespace zarpo
