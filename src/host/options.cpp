/*
 * Reads the command line from left to right into Options. Each option that takes a value has an
 * entry in one table, with the function that checks and stores it, and the first mistake is
 * complained of and ends the parse. The first word without a dash begins the command, and from
 * there on nothing is interpreted, so a program's own switches reach it untouched. A new option
 * needs an entry in the table and a line in the help text.
 */
#include "host/options.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "host/pair_table.h"
#include "host/report.h"

namespace zarpo::host {

const std::string_view kHelpText =
    R"(Usage: zarpo [--drives DIR] [--display window|terminal] [--adapter NAME]
             [--printer TARGET] [--date YYYY-MM-DD] [--script FILE]
             [PROGRAM [ARG...]]

Runs the illustration system: KZLOGO and then KZSHELL, or else one PROGRAM,
named as in DOS from C:\ZARPO (KZSHELL, 'LS\CHARTPR', STKCONF /1).

  --drives DIR      DIR/C is drive C:, DIR/A drive A: and so on (default: drives)
  --display KIND    window or terminal (default: a window when there is a desktop)
  --adapter NAME    vga, vga-mono, ega, ega-mono, cga, hercules, mda or text
                    (default: text in a terminal, else vga)
  --printer TARGET  a file or device that LPT1: appends to, or '|COMMAND' to pipe
                    each job to a command (default: DIR/LPT1.PRN)
  --date DATE       the date that the programs see (default: today)
  --script FILE     take the keys from a file and show nothing; one step a line:
                      key NAME...   F1-F10 Alt-F1 Shift-F1 Enter Esc Tab Shift-Tab
                                    Backspace Up Down Left Right Ctrl-Left
                                    Ctrl-Right Home End PgUp PgDn Ins Del
                      type TEXT     the characters after the first blank
                      screen FILE   save the text screen as UTF-8
                      picture FILE  save the screen as PNG
  --help            show this text

F12 also gives Alt-F1, and Alt-1 to Alt-0 give F1 to F10. Ctrl-C ends the run.

The exit status is the program's, or 2 for a mistake in the above, 124 when a
program still waits after the last step, and 125 when steps are left over.
)";

namespace {

constexpr std::pair<std::string_view, Display> kDisplays[] = {{"window", Display::kWindow},
                                                              {"terminal", Display::kTerminal}};

constexpr std::pair<std::string_view, Adapter> kAdapters[] = {
    {"vga", Adapter::kVga}, {"vga-mono", Adapter::kVgaMono},
    {"ega", Adapter::kEga}, {"ega-mono", Adapter::kEgaMono},
    {"cga", Adapter::kCga}, {"hercules", Adapter::kHercules},
    {"mda", Adapter::kMda}, {"text", Adapter::kText},
};

// A name that is not in the table also empties what an earlier option had chosen, but the parse
// then fails as a whole.
template <typename Value, std::size_t kCount>
bool Choose(const std::pair<std::string_view, Value> (&choices)[kCount], std::string_view name,
            std::optional<Value>& chosen) {
  chosen = Lookup(choices, name);
  return chosen.has_value();
}

bool SetText(std::string& text, const std::string& value) {
  text = value;
  return !value.empty();
}

// The form is compared character by character, length included; each letter in it stands for one
// digit.
bool SetDate(Options& options, const std::string& text) {
  const auto fits = [](char character, char form) {
    return form == '-' ? character == '-' : character >= '0' && character <= '9';
  };
  if (!std::ranges::equal(text, std::string_view("YYYY-MM-DD"), fits)) return false;
  // std::stoi stops at the first character that is no digit, so the three calls read the year, the
  // month from place 5 and the day from place 8. The form has been checked, so none of them can
  // throw.
  const Date date{std::stoi(text), std::stoi(text.substr(5)), std::stoi(text.substr(8))};
  options.date = date;
  // Refuses what has the right form but is not in the calendar, such as month 13 or 30 February.
  return (std::chrono::year(date.year) / date.month / date.day).ok();
}

// `expected` completes the complaint "NAME needs ...". `set` is a plain function pointer, so the
// lambdas in the table cannot capture anything.
struct ValueOption {
  std::string_view name;
  const char* expected;
  bool (*set)(Options&, const std::string& value);
};

constexpr ValueOption kValueOptions[] = {
    {"--drives", "a folder",
     [](Options& options, const std::string& value) { return SetText(options.drives, value); }},
    {"--display", "window or terminal",
     [](Options& options, const std::string& value) {
       return Choose(kDisplays, value, options.display);
     }},
    {"--adapter", "vga, vga-mono, ega, ega-mono, cga, hercules, mda or text",
     [](Options& options, const std::string& value) {
       return Choose(kAdapters, value, options.adapter);
     }},
    {"--printer", "a file, a device or '|COMMAND'",
     [](Options& options, const std::string& value) {
       // A bar alone would announce a command without naming one.
       return SetText(options.printer, value) && value != "|";
     }},
    {"--date", "a date as YYYY-MM-DD", SetDate},
    {"--script", "a file",
     [](Options& options, const std::string& value) { return SetText(options.script, value); }},
};

[[nodiscard]] bool SetOption(Options& options, const std::string& name, const std::string& value) {
  const auto* option = std::ranges::find(kValueOptions, name, &ValueOption::name);
  if (option == std::end(kValueOptions)) {
    Complain("unknown option " + name + "; see zarpo --help");
    return false;
  }
  if (option->set(options, value)) return true;
  // An empty value is not quoted: "--drives needs a folder", but "--display needs window or
  // terminal, not 'x'".
  Complain(name + " needs " + option->expected + (value.empty() ? "" : ", not '" + value + "'"));
  return false;
}

}  // namespace

std::optional<Options> ParseOptions(const Arguments& words) {
  Options options;
  auto next = words.begin();
  while (next != words.end() && next->starts_with('-')) {
    const std::string& word = *next++;
    if (word == "--") break;
    // Help drops whatever was set before it, yet a mistake further left has already ended the
    // parse.
    if (word == "--help" || word == "-h") return Options{.help = true};
    const std::size_t equals = word.find('=');
    std::string value;
    // The split is at the first equals sign, so a value may contain more of them. Without one the
    // next word is the value, even if it begins with a dash. When no word is left the value stays
    // empty, which every setter refuses.
    if (equals != word.npos) {
      value = word.substr(equals + 1);
    } else if (next != words.end()) {
      value = *next++;
    }
    // Without an equals sign the length is npos, and substr gives the whole word.
    if (!SetOption(options, word.substr(0, equals), value)) return std::nullopt;
  }
  options.command.assign(next, words.end());
  return options;
}

}  // namespace zarpo::host
