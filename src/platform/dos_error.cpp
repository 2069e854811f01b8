/*
 * Folds POSIX error numbers into the few DosError values. A number without a case, even 0, becomes
 * kInputOutput and the result is never kNone, so ask only after a call has failed.
 */
#include "platform/dos_error.h"

#include <cerrno>

namespace zarpo {

DosError DosErrorFromErrno(int number) {
  switch (number) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
      return DosError::kNotFound;
    case E2BIG:
      return DosError::kArgumentsTooLong;
    case ENOEXEC:
      return DosError::kNotRunnable;
    case ENOMEM:
    case EAGAIN:
      return DosError::kNoMemory;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
      return DosError::kDenied;
    case EINVAL:
      return DosError::kInvalid;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return DosError::kDiskFull;
    default:
      return DosError::kInputOutput;
  }
}

}  // namespace zarpo
