// A program for the host's tests. It shows what it was given, adds the code of every key to
// KEYS.TXT, and obeys the letters in Obey.
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/drives.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "platform/program.h"

namespace zarpo {
namespace {

void Introduce(const Arguments& arguments) {
  // The date is shown as one number: 7 March 1991 gives 1991 * 10000 + 3 * 100 + 7 = 19910307.
  const Date date = DosDate();
  std::string text = TheMachine().running_program.Get() + " in " + CurrentDirectory() + " on " +
                     std::to_string(date.year * 10000 + date.month * 100 + date.day) + " adapter " +
                     std::to_string(static_cast<int>(InstalledAdapter()));
  for (const std::string& argument : arguments) text += " [" + argument + ']';
  WriteStandardOutput(text + '\n');
  WriteText({24, 74}, "\xC9\xCD\xBB\x82\x10\xB0", MakeAttribute(14, 1));
  WriteText({24, 0}, "blink", MakeAttribute(31, 4));
}

// Red in the upper left quarter.
void Paint() {
  SetVideoMode(VideoMode::k640x350x16);
  // A row is 640 pixels long, so y * 640 is its start; 320 of 640 columns and 175 of 350 rows make
  // the quarter.
  for (int y = 0; y < 175; ++y) std::fill_n(&TheMachine().video.pixels[y * 640], 320, 4);
}

[[noreturn]] void CalculateForever() {
  WriteText({12, 0}, "calculating", kPlainAttribute);
  // The volatile sum keeps the compiler from dropping the loop, and the exclusive or only switches
  // it between 0 and 1, so it cannot overflow.
  for (volatile int sum = 0;;) sum = sum ^ 1;
}

// Q, F and D end the program, with code 0, code 3 and by a signal that cannot be caught. C never
// returns. After the other letters, and after keys not listed here, Main reads on.
void Obey(Key key) {
  if (key == 'Q') ExitProgram(0);
  if (key == 'F') ExitProgram(3);
  if (key == 'D') std::raise(SIGKILL);
  if (key == 'C') CalculateForever();
  if (key == 'G') Paint();
  if (key == 'T') SetVideoMode(VideoMode::kText);
  if (key == 'B') Beep();
  if (key == 'O') (void)RunCommand({.file = "OUTSIDE"});
  if (key == 'P') PrinterChannel("LPT1:").Write("page");
}

int Main(const Arguments& arguments) {
  (void)WriteFile("PID.TXT", std::to_string(getpid()));
  const std::optional<LogFile> log = LogFile::Open("KEYS.TXT", LogFile::Mode::kAppend);
  Introduce(arguments);
  for (int column = 0;; ++column) {
    const Key key = KeyboardRead();
    // The key is logged and shown before it is obeyed, so that one which ends the program is on
    // record too.
    if (log) log->Write(std::to_string(key) + ' ');
    WriteCell({10, column}, {IsExtended(key) ? '*' : static_cast<char>(key)});
    Obey(key);
  }
}

}  // namespace
}  // namespace zarpo

int main(int argc, char** argv) { return zarpo::ProgramMain(argc, argv, zarpo::Main); }
