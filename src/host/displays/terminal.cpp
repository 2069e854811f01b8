#include "host/displays/terminal.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>

#include "host/half_blocks.h"
#include "host/live_display.h"
#include "host/report.h"
#include "host/terminal_keys.h"
#include "platform/code_page.h"
#include "platform/machine.h"

// Last, for their macros take many everyday words.
#include <curses.h>
#include <term.h>
#undef columns

namespace zarpo::host {
namespace {

// The fixed part of the 256 colours, which no colour scheme changes, comes closest to the PC's.
constexpr int kNearestOf256[] = {16,  19, 34, 37, 124, 127, 130, 248,
                                 240, 63, 83, 87, 203, 207, 227, 231};
constexpr int kAnsiColours[] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

int TerminalColour(std::uint8_t colour) {
  if (COLORS == 256) return kNearestOf256[colour];
  return kAnsiColours[COLORS == 16 ? colour : colour & 7];
}

cchar_t ToTerminal(ColouredGlyph glyph) {
  const auto [foreground, background, blinks] = glyph.colours;
  attr_t attributes = blinks ? A_BLINK : A_NORMAL;
  if (foreground > kGrey && COLORS != 16 && COLORS != 256) attributes |= A_BOLD;
  int pair = 0;
  if (has_colors()) {
    pair = std::max(alloc_pair(TerminalColour(foreground), TerminalColour(background)), 0);
  } else if (background > foreground) {
    attributes |= A_REVERSE;
  }
  const wchar_t text[] = {static_cast<wchar_t>(GlyphToUnicode(glyph.character)), L'\0'};
  cchar_t cell{};
  setcchar(&cell, text, attributes, static_cast<short>(pair), nullptr);
  return cell;
}

void DrawGlyphs(const GlyphRows& rows) {
  int y = 0;
  for (const std::vector<ColouredGlyph>& row : rows) {
    std::vector<cchar_t> cells;
    for (const ColouredGlyph glyph : row) cells.push_back(ToTerminal(glyph));
    mvadd_wchnstr(y++, 0, cells.data(), static_cast<int>(cells.size()));
  }
}

Cursor DrawText() {
  const ScreenImage screen = ScreenSave();
  GlyphRows rows;
  for (const auto& cells : screen.cells) {
    std::vector<ColouredGlyph>& row = rows.emplace_back();
    for (const Cell cell : cells) {
      row.push_back({cell.character, ColoursOf(cell.attribute, InstalledAdapter())});
    }
  }
  DrawGlyphs(rows);
  return screen.cursor;
}

// As large as the terminal allows, in the shape of the text screen.
void DrawPixels() {
  const int rows = std::min(LINES, COLS * kScreenRows / kScreenColumns);
  DrawGlyphs(ToHalfBlocks(TakePicture(), rows, rows * kScreenColumns / kScreenRows));
}

// The library never sees SIGWINCH, which the run holds.
void FollowSize() {
  winsize size{};
  ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
  if (is_term_resized(size.ws_row, size.ws_col)) {
    resize_term(size.ws_row, size.ws_col);
    clearok(curscr, true);
  }
}

void Draw() {
  FollowSize();
  erase();
  Cursor cursor{.visible = false};
  if (COLS < kScreenColumns || LINES < kScreenRows) {
    mvprintw(0, 0, "The terminal is too small: %d x %d.\nPlease make it at least %d x %d.", COLS,
             LINES, kScreenColumns, kScreenRows);
  } else if (CurrentVideoMode() == VideoMode::kText) {
    cursor = DrawText();
  } else {
    DrawPixels();
  }
  if (!cursor.visible) curs_set(0);
  wmove(stdscr, cursor.position.row, cursor.position.column);
  refresh();
  if (cursor.visible) curs_set(1);
  if (TakeBeep()) beep();
}

// If the library finds SIGTSTP unhandled it takes charge of it, and then ignores it during each
// refresh, which throws away a Ctrl-Z that the run has not yet seen.
SCREEN* OpenTerminal() {
  std::signal(SIGTSTP, [](int) {});
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  std::signal(SIGTSTP, SIG_DFL);
  return screen;
}

void SuspendTerminal() {
  endwin();
  SuspendHost();
  refresh();
}

void SetUpTerminal() {
  start_color();
  cbreak();
  noecho();
  nonl();
  typeahead(-1);
  // A slip of the finger onto Ctrl-S would seem to hang the system.
  if (termios modes{}; tcgetattr(STDIN_FILENO, &modes) == 0) {
    modes.c_iflag &= ~IXON;
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    def_prog_mode();
  }
}

// Nothing when the terminal has hung up.
std::optional<std::string> ReadInput() {
  char bytes[4096];
  const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
  if (count > 0) return std::string(bytes, count);
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return "";
  return std::nullopt;
}

void Serve(Run& run) {
  FramePacer pacer;
  TerminalKeys keys;
  while (!run.ended()) {
    if (pacer.FrameIsDue()) Draw();
    const bool typed = run.Wait(Earlier(pacer.next_frame(), keys.deadline()), STDIN_FILENO);
    if (run.ended()) return;
    const std::optional<std::string> bytes = typed ? ReadInput() : "";
    if (!bytes) return run.Stop(StatusOfSignal(SIGHUP));
    for (const Key key : keys.Decode(*bytes, Clock::now())) TypeKey(key);
  }
}

}  // namespace

bool CheckTerminal() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    Complain("there is no terminal to show the screen in; use one, a desktop or --script");
    return false;
  }
  int error = 0;
  const bool known = setupterm(nullptr, STDOUT_FILENO, &error) == OK;
  const bool usable = known && cursor_address != nullptr;
  if (known) del_curterm(cur_term);
  if (!usable) {
    const char* name = std::getenv("TERM");
    Complain("a terminal with TERM=" + std::string(name != nullptr ? name : "") +
             " cannot show the screen; try TERM=xterm");
  }
  return usable;
}

void ShowInTerminal(Run& run) {
  // Terminals speak UTF-8 even where, as in most containers, no locale says so.
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "");
  SCREEN* screen = OpenTerminal();
  if (screen == nullptr) return run.Stop(kStatusTrouble, "cannot set up the terminal");
  SetUpTerminal();
  run.SuspendWith(SuspendTerminal);
  Serve(run);
  // Keys that were meant for the programs must not reach the user's shell.
  flushinp();
  endwin();
  delscreen(screen);
}

}  // namespace zarpo::host
