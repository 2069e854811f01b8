// The parallel ports.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "platform/descriptor.h"

namespace zarpo {

// 2 for "LPT2:" and 3 for "LPT3:", in either case; 1 for any other device.
int PrinterPort(std::string_view device);

// Whether the printer on a port, 1 to 3, is ready: it is when what stands for it can be opened.
bool PrinterStatus(int port);

// One print job. What is written is held back until Flush or Close, and after a failure all that
// follows is dropped, so a caller need only look at what those two return.
class PrinterChannel {
 public:
  static constexpr int kUnlimitedWidth = 255;

  // The device is "LPT1:", "LPT2:" or "LPT3:"; anything else is the DOS path of a file to write.
  explicit PrinterChannel(std::string_view device);
  PrinterChannel(const PrinterChannel&) = delete;
  PrinterChannel& operator=(const PrinterChannel&) = delete;
  ~PrinterChannel() { (void)Close(); }

  // A character that would stand beyond this column goes on a new line.
  void SetLineWidth(int width) { line_width_ = width; }

  // Text. CR, LF and form feed start a line; other control codes take no room.
  void Write(std::string_view text);

  // Control sequences and graphics, which take no room on the line and are never broken.
  void WriteRaw(std::string_view bytes) { pending_ += bytes; }

  // How many characters the current line holds.
  int column() const { return column_; }

  // Whether the device was opened and has taken everything so far.
  [[nodiscard]] bool Flush();

  // The same, and ends the job.
  [[nodiscard]] bool Close();

 private:
  void OpenSpooler(const std::string& command);

  Descriptor device_;
  pid_t spooler_ = 0;
  bool failed_ = false;
  std::string pending_;
  int line_width_ = kUnlimitedWidth;
  int column_ = 0;
};

}  // namespace zarpo
