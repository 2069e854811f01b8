// The host in a real window: Xvfb, worked by xdotool.
#include <csignal>

#include "tests/host/stand_in.h"

namespace zarpo::test {
namespace {

constexpr int kDesktopWidth = 1000, kDesktopHeight = 600;
constexpr std::uint32_t kBlack = 0, kRed = 0xAA0000, kGrey = 0xAAAAAA;

class Window : public testing::Test {
 protected:
  void SetUp() override {
    // Xvfb picks a free display and writes its number. The newline tells that the number is
    // complete.
    ASSERT_TRUE(Eventually([&] { return server_.Output().ends_with('\n'); }));
    const std::string display = ':' + std::to_string(std::stoi(server_.Output()));
    // The host and xdotool inherit this, so it has to be set before either starts.
    setenv("DISPLAY", display.c_str(), 1);
    // SDL and Xlib keep some memory to the end.
    host_.emplace(std::vector<std::string>{"env", "SDL_AUDIODRIVER=dummy",
                                           "LSAN_OPTIONS=detect_leaks=0", kHostProgram, "--drives",
                                           drives_.root(), "KZSHELL"});
    program_ = drives_.AwaitProcess();
    // With the window in the corner, positions in it are those on the screen, which the calls of
    // Shows count on.
    Xdotool({"windowmove", "0", "0", "windowfocus", "--sync"});
  }
  void TearDown() override { unsetenv("DISPLAY"); }

  void Xdotool(std::vector<std::string> words) {
    words.insert(words.begin(), {"xdotool", "search", "--sync", "--name", "^ZARPO$"});
    OutputOf(words);
  }

  void Press(std::vector<std::string> keys) {
    keys.insert(keys.begin(), {"xdotool", "key"});
    OutputOf(keys);
  }

  // The server keeps its screen at the end of a file.
  bool Shows(int x, int y, std::uint32_t colour) {
    return Eventually([&] {
      const std::string file = ReadHostFile(drives_.root() / "Xvfb_screen0");
      // Counting from the end avoids the header in front of the pixels: (0, 0) lies 600 * 1000
      // pixels of 4 bytes before the end. Just three bytes are compared, since the fourth holds no
      // colour.
      const int from_end = (kDesktopHeight - y) * kDesktopWidth - x;
      std::uint32_t pixel = 0;
      file.copy(reinterpret_cast<char*>(&pixel), 3, file.size() - 4 * from_end);
      return pixel == colour;
    });
  }

  // Members are destroyed in reverse order: the host first, then the server, then the folder that
  // both use.
  const StandInDrives drives_;
  Process server_{{"Xvfb", "-displayfd", "1", "-noreset", "-fbdir", drives_.root(), "-screen", "0",
                   std::to_string(kDesktopWidth) + 'x' + std::to_string(kDesktopHeight) + "x24"}};
  std::optional<Process> host_;
  pid_t program_ = 0;
};

TEST_F(Window, TakesKeysAndKeepsTheMonitorsShape) {
  // alt+x gives no key, so thirteen presses make twelve keys.
  const std::vector<Key> expected = {'a',          'B',         kKeyF2,  kKeyAltF1,
                                     kKeyAltF1,    kKeyShiftF1, kKeyF10, kKeyCtrlLeft,
                                     kKeyShiftTab, kKeyPgDn,    kKeyEsc, '1'};
  Press({"a", "B", "F2", "alt+F1", "F12", "shift+F1", "alt+0", "alt+x", "ctrl+Left", "shift+Tab",
         "Next", "Escape", "1"});
  EXPECT_EQ(drives_.AwaitKeys(expected.size()), expected);

  // The cursor, in the second row of a window of 640 by 480.
  for (const std::uint32_t colour : {kGrey, kBlack, kGrey}) EXPECT_TRUE(Shows(3, 35, colour));

  // 640 by 350 pixels fill 800 by 600 in the middle, and their upper left quarter is red.
  Press({"G"});
  // At 4:3 a height of 600 gives a width of 800 and leaves bars of 100 at the sides. The red
  // quarter then spans columns 100 to 499 and rows 0 to 299, and the three black points lie just
  // outside it.
  Xdotool({"windowsize", "1000", "600"});
  EXPECT_TRUE(Shows(499, 299, kRed) && Shows(100, 0, kRed));
  EXPECT_TRUE(Shows(99, 0, kBlack) && Shows(500, 299, kBlack) && Shows(499, 300, kBlack));

  Press({"F"});
  EXPECT_EQ(host_->Wait(), 3);
  EXPECT_THAT(host_->Output(), HasSubstr("adapter 0"));
}

TEST_F(Window, CtrlCEndsAnEndlessCalculation) {
  Press({"C", "ctrl+c"});
  EXPECT_EQ(host_->Wait(), 128 + SIGINT);
  EXPECT_EQ(StateOf(program_), 0);
}

TEST_F(Window, LosingTheDesktopLeavesNoProgramBehind) {
  Press({"C"});
  kill(server_.id(), SIGTERM);
  // Having no status at all counts as 0 here and so fails as well.
  EXPECT_NE(host_->Wait().value_or(0), 0);
  EXPECT_TRUE(Eventually([&] { return StateOf(program_) == 0 || StateOf(program_) == 'Z'; }));
}

}  // namespace
}  // namespace zarpo::test
