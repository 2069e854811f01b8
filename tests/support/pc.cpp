/*
 * Forks a child and plays the user to it through the machine that both share. The constructor
 * makes that machine before a fork can happen. Start and PressKey hand over to AwaitChild, which
 * returns when the child waits for a key, has ended or has run out of time. child_ is 0 when none
 * runs, and exit_code_ stays empty until one has ended.
 */
#include "tests/support/pc.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "host/key_names.h"
#include "platform/code_page.h"
#include "platform/drives.h"

namespace zarpo::test {
namespace {

constexpr std::chrono::seconds kPatience{60};
constexpr const char* kOutputFile = "output.txt";

// The group of its own lets StopChild kill the child with whatever it has started. Output is
// appended, so a later child adds to what an earlier one wrote.
void BecomeChild(const std::string& output_file) {
  setpgid(0, 0);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const Descriptor output(open(output_file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0666));
  dup2(output.number(), STDOUT_FILENO);
  dup2(output.number(), STDERR_FILENO);
  const char* path = std::getenv("PATH");
  setenv("PATH", (std::string(path != nullptr ? path : "") + ":" ZARPO_BIN_DIR).c_str(), 1);
}

}  // namespace

Pc::Pc(Adapter adapter, Date date) {
  if (!CreateMachine({.drives_folder = root(), .adapter = adapter, .date = date})) std::abort();
}

Pc::~Pc() { StopChild(); }

void Pc::Start(const std::function<int()>& body) {
  StopChild();
  exit_code_.reset();
  child_ = fork();
  if (child_ == 0) {
    BecomeChild(root() / kOutputFile);
    // _exit keeps the forked copy from running the test program's own exit handlers.
    _exit(body());
  }
  AwaitChild();
}

void Pc::StartProgram(std::string_view file, const Arguments& arguments) {
  if (!FindProgram(file)) {
    std::filesystem::create_symlink(std::filesystem::path(ZARPO_BIN_DIR) / file,
                                    HostPath(file).value_or(""));
  }
  Start([&]() -> int {
    (void)ReplaceProgram(file, arguments);
    // Reached only if the program could not be started; the abort makes AwaitChild fail the test.
    std::abort();
  });
}

void Pc::Press(std::string_view key_names) {
  for (const std::string& name : SplitWords(key_names)) {
    const std::optional<Key> key = host::KeyNamed(name);
    if (!key) FAIL() << "No key is called " << name;
    PressKey(*key);
  }
}

void Pc::Type(std::string_view text) {
  const std::optional<std::string> characters = FromUtf8(text);
  if (!characters) FAIL() << "The keyboard cannot type " << text;
  // Without the cast, a signed char such as 0x82 would become key -126 instead of 130.
  for (const char character : *characters) PressKey(static_cast<unsigned char>(character));
}

void Pc::PressKey(Key key) {
  ASSERT_FALSE(exit_code_) << "The program has already ended, on this screen:\n" << ScreenText();
  ASSERT_TRUE(PushKey(key));
  if (child_ != 0) AwaitChild();
}

std::string Pc::Output() const { return ReadHostFile(root() / kOutputFile); }

int Pc::TakeBeeps() { return static_cast<int>(TheMachine().video.beeps.exchange(0)); }

void Pc::AwaitChild() {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!IsWaitingForKey()) {
    if (int status = 0; waitpid(child_, &status, WNOHANG) == child_) {
      // Once reaped, the id may belong to another process, so StopChild must no longer see it.
      child_ = 0;
      exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      ASSERT_TRUE(WIFEXITED(status)) << DeathNotice(WTERMSIG(status)) << Output();
      return;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      StopChild();
      exit_code_ = -1;
      FAIL() << "The program neither waits for a key nor ends:\n" << ScreenText();
    }
    pollfd doorbell{DoorbellDescriptor(), POLLIN};
    // Waits at most a millisecond, so that a silent death or the deadline is noticed too.
    poll(&doorbell, 1, 1);
    AnswerDoorbell();
  }
}

void Pc::StopChild() {
  if (child_ == 0) return;
  kill(-child_, SIGKILL);
  waitpid(std::exchange(child_, 0), nullptr, 0);
  // A child killed in the middle of waiting cannot take this back itself, and the next one would
  // start with it set.
  TheMachine().keyboard.reader_waits = false;
}

}  // namespace zarpo::test
