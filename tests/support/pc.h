// A PC of a test's own, with the test in the place of the host.
//
//   Pc pc;
//   pc.Put("SYSCTL\\VERSION.CTL", "1.0\r\n");
//   pc.StartProgram("KZLOGO.EXE");
//   EXPECT_THAT(ScreenText(), HasSubstr("1.0"));
//   pc.Press("Enter");
//   EXPECT_EQ(pc.ExitCode(), 0);
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/picture.h"
#include "platform/machine.h"
#include "platform/program.h"
#include "tests/support/drives_folder.h"

namespace zarpo::test {

using host::ScreenText;
using testing::HasSubstr;
using testing::Not;

constexpr Date kTestDate{1991, 3, 7};

// While one exists, the test itself may call anything in platform/: it sees the same memory, screen
// and files as the program that it has started.
class Pc : public DrivesFolder {
 public:
  explicit Pc(Adapter adapter = Adapter::kVga, Date date = kTestDate);
  ~Pc();

  // Runs a function in a child process, and returns when it waits for a key or has ended.
  void Start(const std::function<int()>& body);

  // The same for one of the built programs, in the current directory.
  void StartProgram(std::string_view file, const Arguments& arguments = {});

  // Presses keys by their script names, with blanks between them, or types UTF-8 text. Each key
  // returns when the child waits again or has ended. Before any child is started, the keys are
  // typed ahead for a function that the test calls itself.
  void Press(std::string_view key_names);
  void Type(std::string_view text);
  void PressKey(Key key);

  // Nothing while the child is still waiting for a key. A child that dies fails the test.
  std::optional<int> ExitCode() const { return exit_code_; }

  // What children have written to their standard output and error output.
  std::string Output() const;

  // How many beeps have sounded since the last call.
  int TakeBeeps();

 private:
  void AwaitChild();
  void StopChild();

  pid_t child_ = 0;
  std::optional<int> exit_code_;
};

}  // namespace zarpo::test
