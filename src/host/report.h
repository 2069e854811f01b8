// How the host tells its user what went wrong.
#pragma once

#include <string>

namespace zarpo::host {

// The exit statuses that are the host's own rather than a program's.
constexpr int kStatusTrouble = 2;  // A bad option, script, drives folder or display.
constexpr int kStatusStillWaiting = 124, kStatusStepsLeft = 125;
constexpr int kStatusCannotRun = 126, kStatusNotFound = 127;
constexpr int StatusOfSignal(int number) { return 128 + number; }

// Writes a line on standard error.
void Complain(const std::string& text);

// The same, followed by the reason in errno.
void ComplainOfErrno(const std::string& text);

}  // namespace zarpo::host
