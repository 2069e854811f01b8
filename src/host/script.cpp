/*
 * Reads a script into key presses and captures, and plays them against a run. LoadScript parses
 * the whole file before anything is played, so a mistake on the last line is found before the
 * first key is pressed. PlayScript takes a step only when AwaitReader finds a program waiting for
 * a key; until then AwaitReader calls Wait, which keeps the run moving.
 */
#include "host/script.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "host/key_names.h"
#include "host/picture.h"
#include "host/report.h"
#include "platform/code_page.h"
#include "platform/machine.h"

namespace zarpo::host {
namespace {

using Kind = ScriptStep::Kind;

constexpr const char* kBlanks = " \t";

// A mistake that is not empty overrules the steps. Both are empty for a blank line or a remark,
// which is no error.
struct ParsedLine {
  std::vector<ScriptStep> steps;
  std::string mistake;
};

ParsedLine ParseKeys(const std::string& names) {
  ParsedLine parsed;
  std::istringstream words(names);
  for (std::string name; words >> name;) {
    const std::optional<Key> key = KeyNamed(name);
    if (!key) return {.mistake = "no key is called '" + name + "'"};
    parsed.steps.push_back({.key = *key});
  }
  if (parsed.steps.empty()) parsed.mistake = "key needs the name of a key";
  return parsed;
}

ParsedLine ParseText(const std::string& text) {
  const std::optional<std::string> characters = FromUtf8(text);
  if (!characters) return {.mistake = "the keyboard cannot type '" + text + "'"};
  ParsedLine parsed;
  for (const unsigned char character : *characters) parsed.steps.push_back({.key = character});
  return parsed;
}

ParsedLine ParseCapture(Kind kind, std::string file) {
  file.erase(0, file.find_first_not_of(kBlanks));
  // Only the ends are trimmed, so a name may hold blanks, as in "my shot.png". For nothing but
  // blanks the searches give npos and the name ends up empty.
  file.erase(file.find_last_not_of(kBlanks) + 1);
  if (file.empty()) return {.mistake = "the name of a file is missing"};
  return {.steps = {{.kind = kind, .file = file}}};
}

ParsedLine ParseLine(std::string line) {
  if (line.ends_with('\r')) line.pop_back();
  line.erase(0, line.find_first_not_of(kBlanks));
  if (line.empty() || line.starts_with('#')) return {};
  const std::string verb = line.substr(0, line.find_first_of(kBlanks));
  // Just one blank after the verb goes, so "type" followed by two blanks and "hi" types " hi". A
  // verb alone leaves an empty rest, because erase stops at the end of the line.
  const std::string rest = line.erase(0, verb.size() + 1);
  if (verb == "key") return ParseKeys(rest);
  if (verb == "type") return ParseText(rest);
  if (verb == "screen") return ParseCapture(Kind::kScreen, rest);
  if (verb == "picture") return ParseCapture(Kind::kPicture, rest);
  return {.mistake = "'" + verb + "' is not a step: key, type, screen or picture"};
}

std::string Place(const std::string& path, int line) {
  return path + ", line " + std::to_string(line) + ": ";
}

bool WriteScreen(const std::string& path) {
  Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  // Close is part of the answer, since some write errors are reported only then.
  return file && WriteAll(file.number(), ScreenText()) && file.Close();
}

// A key cannot fail, because the queue is empty while a program waits.
[[nodiscard]] bool Take(const ScriptStep& step) {
  if (step.kind == Kind::kKey) return PushKey(step.key);
  return step.kind == Kind::kScreen ? WriteScreen(step.file) : WritePng(TakePicture(), step.file);
}

// False when the run ends instead.
[[nodiscard]] bool AwaitReader(Run& run) {
  while (!run.ended() && !IsWaitingForKey()) run.Wait();
  return !run.ended();
}

}  // namespace

std::optional<Script> LoadScript(const std::string& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  std::string text;
  if (!file || !ReadToEnd(file.number(), text)) {
    ComplainOfErrno("cannot read the script " + path);
    return std::nullopt;
  }
  Script script{path};
  std::istringstream lines(text);
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    ParsedLine parsed = ParseLine(line);
    if (!parsed.mistake.empty()) {
      Complain(Place(path, number) + parsed.mistake);
      return std::nullopt;
    }
    for (ScriptStep& step : parsed.steps) {
      step.line = number;
      script.steps.push_back(std::move(step));
    }
  }
  return script;
}

void PlayScript(const Script& script, Run& run) {
  for (const ScriptStep& step : script.steps) {
    const std::string place = Place(script.path, step.line);
    if (!AwaitReader(run)) {
      // A run that was cut short already has its status, from a signal or a failed start. One that
      // ended by itself gets kStatusStepsLeft, even if its own status was 0, because steps were
      // left over.
      if (!run.cut_short()) {
        run.Stop(kStatusStepsLeft, place + "the program has already ended, with status " +
                                       std::to_string(run.status()));
      }
      return;
    }
    if (!Take(step)) {
      // Taken before anything else can change errno.
      const std::string reason = std::strerror(errno);
      return run.Stop(kStatusTrouble, place + "cannot write " + step.file + ": " + reason);
    }
  }
  // After the last step the program may still end by itself, and then the run keeps its own
  // status.
  if (AwaitReader(run)) {
    run.Stop(kStatusStillWaiting, "the script is over, and " + TheMachine().running_program.Get() +
                                      " is still waiting for a key");
  }
}

}  // namespace zarpo::host
