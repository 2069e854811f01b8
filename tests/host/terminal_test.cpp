// The host in a real terminal: tmux, with an interactive shell in it.
#include <csignal>
#include <thread>

#include "tests/host/stand_in.h"

namespace zarpo::test {
namespace {

using namespace std::chrono_literals;

// Each test gets its own tmux server, with its socket in the test's drives folder, and types into
// a shell there. StartHost notes the terminal's settings before the host runs. ExpectRestored
// compares with that note, so it belongs after the host has ended or stopped.
class Terminal : public testing::Test {
 protected:
  Terminal() {
    Tmux({"new-session", "-d", "-x", "80", "-y", "25", "-c", drives_.root(),
          "env -u DISPLAY -u WAYLAND_DISPLAY HISTFILE= PS1=ready: LC_ALL=C sh -i"});
    ExpectShown("ready:");
  }
  // The status is ignored, because a test may have killed the server already.
  ~Terminal() override { Process({"tmux", "-S", socket_, "kill-server"}).Wait(); }

  std::string Tmux(std::vector<std::string> words) {
    words.insert(words.begin(), {"tmux", "-u", "-f", "/dev/null", "-S", socket_});
    return OutputOf(words);
  }

  void Press(std::vector<std::string> keys) {
    keys.insert(keys.begin(), "send-keys");
    Tmux(keys);
  }

  // The "e" of capture-pane adds the colours.
  void ExpectShown(const std::string& text, const char* how = "-p") {
    std::string shown;
    EXPECT_TRUE(Eventually([&] {
      shown = Tmux({"capture-pane", how});
      return shown.find(text) != shown.npos;
    })) << text
        << " is not in:\n"
        << shown;
  }

  // Gives the host's process.
  pid_t StartHost(const std::string& term = "xterm-256color") {
    // Files of an earlier run would satisfy AwaitKeys and AwaitProcess at once.
    drives_.Remove("KEYS.TXT");
    drives_.Remove("HOST.TXT");
    // exec keeps the process number, so the one that the script wrote into HOST.TXT is the host's.
    drives_.PutScript("HOST", "echo $$ > C/ZARPO/HOST.TXT; TERM=" + term + " exec '" +
                                  kHostProgram + "' --drives . KZSHELL");
    // clear takes away the status line of an earlier run, which ExpectShown could take for the new
    // one.
    Press({"clear; stty -g > before; C/ZARPO/HOST; echo status $?", "Enter"});
    ExpectShown("╔═╗é►░");
    return drives_.AwaitProcess("HOST.TXT");
  }

  // The shell is a plain one, which does not put the terminal right by itself.
  void ExpectRestored(int status) {
    // The typed command shows $? and no number, so this matches just what the shell printed.
    ExpectShown("status " + std::to_string(status));
    Press({"stty -g | cmp - before; echo changed $?", "Enter"});
    ExpectShown("changed 0");
    EXPECT_EQ(Tmux({"display", "-p", "#{alternate_on} #{cursor_flag}"}), "0 1\n");
  }

  const StandInDrives drives_;
  const std::string socket_ = drives_.root() / "tmux";
};

TEST_F(Terminal, KeysArriveWholeUnderAnyTerm) {
  const std::vector<Key> expected = {kKeyAltF1, kKeyShiftF1,  kKeyCtrlLeft,  kKeyAltF1, kKeyF10,
                                     kKeyF5,    kKeyShiftTab, kKeyHome,      kKeyDel,   kKeyEnter,
                                     0x13,      0x82,         kKeyBackspace, kKeyEsc};
  for (const char* term : {"xterm-256color", "screen", "tmux-256color", "linux", "vt100"}) {
    SCOPED_TRACE(term);
    StartHost(term);
    // Sixteen keys go in and fourteen come out, as C-F7 and M-x vanish. F12 gives the same as
    // M-F1, and C-s must arrive as 0x13 instead of stopping the output.
    Press({"M-F1", "S-F1", "C-Left", "F12", "M-0", "F5", "C-F7", "M-x", "BTab", "Home", "DC",
           "Enter", "C-s", "é", "BSpace", "Escape"});
    EXPECT_EQ(drives_.AwaitKeys(expected.size()), expected);
    Press({"F"});
    ExpectRestored(3);
  }
}

TEST_F(Terminal, ShowsColoursCursorAndPixelsAndAsksForRoom) {
  const pid_t host = StartHost();
  ExpectShown("adapter 7");
  ExpectShown("\x1B[38;5;227m\x1B[48;5;19m╔═╗", "-pe");
  ExpectShown("\x1B[5m", "-pe");
  EXPECT_EQ(Tmux({"display", "-p", "#{cursor_flag} #{cursor_y} #{cursor_x}"}), "1 1 0\n");

  const int sleeps = SleepsOf(host);
  std::this_thread::sleep_for(300ms);
  // Each poll would cost the host a sleep, so 300 ms may add no more than two.
  EXPECT_LE(SleepsOf(host), sleeps + 2) << "The host polls while the program waits.";

  Tmux({"resize-window", "-x", "80", "-y", "24"});
  ExpectShown("at least 80 x 25");
  Tmux({"resize-window", "-x", "80", "-y", "25"});
  ExpectShown("╔═╗é►░");

  drives_.PutScript("OUTSIDE.EXE", "echo noise; echo noise >&2; echo noise > /dev/tty");
  Press({"O", "x"});
  ExpectShown("Ox");
  EXPECT_THAT(Tmux({"capture-pane", "-p"}), Not(HasSubstr("noise")));

  Press({"G"});
  // The red quarter is 175 of 350 lines high and a row holds 14 of them, so twelve rows are full
  // and the thirteenth is red in its upper half.
  ExpectShown("██\n▀▀");
  Press({"Q"});
  ExpectShown("noise");
}

TEST_F(Terminal, IsRestoredAroundSuspendAndAfterEveryEnd) {
  StartHost();
  const pid_t program = drives_.AwaitProcess();
  Press({"C"});
  ExpectShown("calculating");
  Press({"C-z"});
  ExpectRestored(128 + SIGTSTP);
  EXPECT_TRUE(Eventually([&] { return StateOf(program) == 'T'; }));
  Press({"clear; fg; echo status $?", "Enter"});
  ExpectShown("calculating");
  EXPECT_TRUE(Eventually([&] { return StateOf(program) == 'R'; }));
  Press({"C-c"});
  ExpectRestored(128 + SIGINT);
  // There is no waiting here: the program has to be gone by the time the host has ended.
  EXPECT_EQ(StateOf(program), 0);

  kill(StartHost(), SIGTERM);
  ExpectRestored(128 + SIGTERM);

  StartHost();
  Press({"G", "D"});
  ExpectShown("KZSHELL.EXE died of signal");
  ExpectRestored(128 + SIGKILL);
}

TEST_F(Terminal, AHangUpEndsTheRun) {
  StartHost();
  const pid_t program = drives_.AwaitProcess();
  Press({"C"});
  ExpectShown("calculating");
  // The terminal goes away with its server, which hangs up on the host while the program is still
  // calculating.
  Tmux({"kill-server"});
  EXPECT_TRUE(Eventually([&] { return StateOf(program) == 0; }));
}

}  // namespace
}  // namespace zarpo::test
