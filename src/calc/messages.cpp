/*
 * Tells the user why a calculation failed and holds the text until a key is pressed. ReportFault
 * looks its wording up in a table, while the other two print a given line or a fixed notice. None
 * of them ends the program.
 */
#include "calc/messages.h"

#include <cerrno>
#include <cstring>

#include "common/text.h"
#include "platform/keyboard.h"

namespace zarpo::calc {
namespace {

// The prompt box takes rows 8 to 14 and its shadow row 15, so row 16 is the first one free.
constexpr Position kBelowBoxes{16, 0};

struct Wording {
  Problem problem;
  const char* arithmetic_error;  // What the client's numbers have caused, or null.
  const char* flaw;              // What is wrong with the record, or null.
};

// Each row sets exactly one of the two texts. kNone has no row, and a new Problem needs one, or
// ReportFault shows only a cleared screen.
constexpr Wording kWordings[] = {
    {Problem::kDivideByZero, "Divide by zero", nullptr},
    {Problem::kNegativeBase, "Cannot raise a number to a negative power", nullptr},
    {Problem::kNoFinitePower, nullptr, "the power has no finite result"},
    {Problem::kNoSuchElement, nullptr, "no such table or element"},
    {Problem::kNoSuchStep, nullptr, "no such step"},
    {Problem::kNoSuchRule, nullptr, "no such rule"},
    {Problem::kTooManyDecimals, nullptr, "too many decimals"},
    {Problem::kBadFileName, nullptr, "not a file name"},
    {Problem::kTooManyKeys, nullptr, "too many keys for the layout"},
    {Problem::kTooManyFields, nullptr, "too many fields"},
    {Problem::kBadField, nullptr, "a field does not fit"},
    {Problem::kBadDigits, nullptr, "not a pair of digits"},
};

}  // namespace

void ReportFault(std::string_view directory, const Fault& fault) {
  ClearScreen();
  const std::string path = std::string(directory) + fault.file;
  for (const auto& [problem, arithmetic_error, flaw] : kWordings) {
    if (problem != fault.problem) continue;
    if (arithmetic_error != nullptr) {
      // This form names neither file nor record. Its ending is the library's text for EINVAL,
      // whatever the problem.
      WriteErrorOutput(Format("ERROR: %s: %s\n", arithmetic_error, std::strerror(EINVAL)));
    }
    if (flaw != nullptr) {
      WriteErrorOutput(Format("ERROR: %s, record %zu: %s\n", path.c_str(), fault.record, flaw));
    }
  }
  KeyboardRead();
}

void ReportRateTrouble(std::string_view text) {
  // Standard output writes at the cursor, so the cursor moves first.
  CursorMove(kBelowBoxes);
  WriteStandardOutput(text);
  KeyboardRead();
}

void ReportNoRateFits(const BoxColours& colours) {
  Beep();
  // The box comes before its text because drawing it blanks the inside. Column 11 is the first one
  // within the frame at column 10.
  DrawPromptBox(colours);
  WriteText({10, 11}, "    Incorrect policy AD series chosen for this product.", colours.prompt);
  WriteText({11, 11}, "    Hit any key to return to client input to correct", colours.prompt);
  WriteText({12, 11}, "    AD series.", colours.prompt);
  KeyboardRead();
}

}  // namespace zarpo::calc
