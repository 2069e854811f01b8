// What the agent feels, measured on the real programs with the sample's universal life product:
// how long keys take, how much memory the programs need, and what waiting for a key costs.
#include <sys/ptrace.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <thread>

#include "bench/empty_start.h"
#include "common/text.h"
#include "tests/support/pc.h"
#include "tests/support/scripted_run.h"

namespace zarpo::test {
namespace {

namespace fs = std::filesystem;
using Milliseconds = std::chrono::duration<double, std::milli>;

// An odd number, so that the median is a true middle: entry 100 of 0 to 200, with 100 times on
// either side.
constexpr int kRounds = 201;
constexpr std::chrono::seconds kSettlingTime{1}, kIdleTime{4};

// A figure for the wrong screen would mean nothing.
void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "Expected %s, but the screen is:\n%s", what, ScreenText().c_str());
  std::exit(EXIT_FAILURE);
}

void RequireText(const char* text) { Require(ScreenText().find(text) != std::string::npos, text); }

fs::path ProcFolder(pid_t process) { return "/proc/" + std::to_string(process); }

// A process and all below it, parents first.
std::vector<pid_t> Family(pid_t head) {
  std::vector<pid_t> family{head};
  // The list grows while it is walked, so this goes by index; push_back may move the elements,
  // which would break an iterator. If 10 started 11 and 11 started 12, the result is 10, 11, 12.
  for (std::size_t i = 0; i < family.size(); ++i) {
    const fs::path list = ProcFolder(family[i]) / "task" / std::to_string(family[i]) / "children";
    std::istringstream children(ReadHostFile(list));
    for (pid_t child = 0; children >> child;) family.push_back(child);
  }
  return family;
}

// From the menu to the first input screen.
void OpenProduct(Pc& pc) {
  pc.Press("Enter Enter");
  RequireText("PRODUCT : FLEXLIFE");
}

// Response times.

class Timings {
 public:
  template <typename Action>
  void Time(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    times_.emplace_back(std::chrono::steady_clock::now() - start);
  }

  // Sorts the times in place, and needs at least one. For an even count it would take the upper of
  // the two in the middle.
  Milliseconds Median() {
    std::ranges::sort(times_);
    return times_[times_.size() / 2];
  }

 private:
  std::vector<Milliseconds> times_;
};

void ReportResponseTimes() {
  Pc pc;
  pc.InstallSample();
  pc.StartProgram("KZSHELL.EXE");
  OpenProduct(pc);
  Timings empty, form, proposal, graph;
  for (int round = 0; round < kRounds; ++round) {
    empty.Time(RunEmptyProgram);
    form.Time([&] { pc.PressKey(kKeyTab); });
    proposal.Time([&] { pc.PressKey(kKeyF8); });
    RequireText("PRINT/DISPLAY MENU");
    graph.Time([&] { pc.PressKey('D'); });
    Require(CurrentVideoMode() != VideoMode::kText, "a graph");
    // Leaves the graph and then the menu, so that the next round's Tab meets the form again.
    pc.Press("Esc Esc");
  }
  const auto report = [&](const char* what, Timings& timings, const char* aim) {
    // Dividing two durations gives a plain number: 1.5 ms against 0.5 ms for the empty program
    // prints 3.00.
    std::printf("  %-34s %6.3f ms  %5.2f  %s\n", what, timings.Median().count(),
                timings.Median() / empty.Median(), aim);
  };
  std::printf("Median of %d, and as a ratio to the first\n", kRounds);
  report("start of an empty C++ program", empty, "");
  report("F8 until the proposal menu waits", proposal, "(at most 5)");
  report("graph key until the graph is shown", graph, "(at most 5)");
  report("one key in a form", form, "(under 1)");
}

// Memory.

using Peaks = std::map<std::string, double>;  // Megabytes, by program.

void NotePeak(Peaks& peaks, pid_t process) {
  const std::string status = ReadHostFile(ProcFolder(process) / "status");
  double& peak = peaks[fs::read_symlink(ProcFolder(process) / "exe").filename()];
  // VmHWM is the most memory that the process has had resident, in kB. The 6 skips the label, and
  // stod skips the blanks and stops before the unit, so 5120 kB gives 5.0.
  peak = std::max(peak, std::stod(status.substr(status.find("VmHWM:") + 6)) / 1024);
}

void NoteWaitingPrograms(Peaks& peaks) {
  for (const pid_t process : Family(getpid())) {
    if (process != getpid()) NotePeak(peaks, process);
  }
}

// The calculation never waits, so it is run again with the proposal printer's command line and
// held just before its end.
void NoteCalculation(Peaks& peaks) {
  // The proposal printer is taken to be the last of the family, so it must be waiting when this is
  // called. NULs separate its arguments; they become blanks, and all words but the first, the
  // program itself, go to the calculation.
  std::string line = ReadHostFile(ProcFolder(Family(getpid()).back()) / "cmdline");
  std::ranges::replace(line, '\0', ' ');
  const Arguments words = SplitWords(line);
  const pid_t child = fork();
  if (child == 0) {
    // Lets the parent trace this process, which makes the kernel stop it as soon as the new
    // program is loaded. The first waitpid below returns at that stop.
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    _exit(static_cast<int>(ReplaceProgram("KZCALC", {words.begin() + 1, words.end()})));
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Options can be set only while the child is stopped. This one stops it again early in its exit,
  // when its memory is still in place and NotePeak can read its status.
  ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT);
  ptrace(PTRACE_CONT, child, nullptr, nullptr);
  waitpid(child, &status, 0);
  NotePeak(peaks, child);
  ptrace(PTRACE_CONT, child, nullptr, nullptr);
  waitpid(child, &status, 0);
  Require(status == 0, "a calculation");
}

void ReportMemory() {
  Pc pc;
  pc.InstallSample();
  Peaks peaks;
  pc.StartProgram("KZLOGO.EXE");
  NoteWaitingPrograms(peaks);
  pc.StartProgram("STKCONF.EXE", {"/1"});
  NoteWaitingPrograms(peaks);
  pc.StartProgram("KZSHELL.EXE");
  NoteWaitingPrograms(peaks);
  OpenProduct(pc);
  pc.Press("F3 F5");
  NoteWaitingPrograms(peaks);
  pc.Press("F8");
  NoteCalculation(peaks);
  pc.Type("CAB");  // Prints the proposal, and shows it.
  NoteWaitingPrograms(peaks);
  pc.Press("Esc");
  pc.Type("D");
  NoteWaitingPrograms(peaks);
  pc.Press("Esc F10");
  NoteWaitingPrograms(peaks);

  std::printf("Peak memory (under 10 MB)\n");
  for (const auto& [name, peak] : peaks) std::printf("  %-14s %5.1f MB\n", name.c_str(), peak);
}

// Waiting.

std::chrono::nanoseconds ProcessorTime(pid_t host) {
  std::chrono::nanoseconds total{};
  for (const pid_t process : Family(host)) {
    for (const auto& thread : fs::directory_iterator(ProcFolder(process) / "task")) {
      // The first number in schedstat is the time spent on a processor in nanoseconds, and stoll
      // stops at the blank after it.
      total += std::chrono::nanoseconds(std::stoll(ReadHostFile(thread.path() / "schedstat")));
    }
  }
  return total;
}

void ReportIdleHost(const char* display, pid_t host) {
  std::this_thread::sleep_for(kSettlingTime);
  // A program that failed to start would use no time and make the figure look good.
  Require(Family(host).size() == 3, "the host, the shell and the menu");
  const auto before = ProcessorTime(host);
  std::this_thread::sleep_for(kIdleTime);
  std::printf("  %-14s %5.2f %%\n", display,
              100 * (Milliseconds(ProcessorTime(host) - before) / kIdleTime));
}

void ReportWaiting() {
  std::printf("Processor use of host and programs while the menu waits (under 1 %%)\n");
  const DrivesFolder terminal, window;
  terminal.InstallSample();
  window.InstallSample();

  const std::string socket = terminal.root() / "tmux";
  // The command comes as several arguments, so tmux starts the host directly, without a shell, and
  // the pane's process number is that of the host. The client ends at once but its server stays,
  // hence the kill-server below.
  Process tmux({"tmux", "-S", socket, "new", "-d", "-x80", "-y26", "-PF#{pane_pid}", kHostProgram,
                "--drives", terminal.root(), "--display", "terminal", "KZSHELL"});
  tmux.Wait();
  ReportIdleHost("terminal", std::stoi(tmux.Output()));
  Process({"tmux", "-S", socket, "kill-server"}).Wait();

  // Xvfb chooses a free display and writes its number and a line end to descriptor 1 once it is
  // ready, so the loop below waits for the complete line.
  const Process desktop({"Xvfb", "-displayfd", "1"});
  while (!desktop.Output().ends_with('\n')) std::this_thread::sleep_for(Milliseconds(10));
  // The env command replaces itself with the host, so host.id() is the host's own process number.
  const Process host({"env", Format("DISPLAY=:%d", std::stoi(desktop.Output())), kHostProgram,
                      "--drives", window.root(), "--display", "window", "KZSHELL"});
  ReportIdleHost("window", host.id());
}

}  // namespace
}  // namespace zarpo::test

int main() {
  zarpo::test::ReportResponseTimes();
  zarpo::test::ReportMemory();
  zarpo::test::ReportWaiting();
}
