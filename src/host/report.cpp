/*
 * Sends each complaint to standard error as one line with the host's name; a failed write is
 * ignored.
 */
#include "host/report.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/descriptor.h"

namespace zarpo::host {

void Complain(const std::string& text) { (void)WriteAll(STDERR_FILENO, "zarpo: " + text + '\n'); }

void ComplainOfErrno(const std::string& text) { Complain(text + ": " + std::strerror(errno)); }

}  // namespace zarpo::host
