/*
 * Carries one calculation from the command line to the exit code. RunCalculation checks the
 * arguments, prepares the screen and calls Calculate, which loads the definitions, lays the
 * operand tables over the client's data, and fills in constants and rates. RunProduct then applies
 * the rules and runs the steps on those same tables, so the results land directly in the shared
 * block. Each stage needs what the one before it left, and the first failure ends the run with its
 * Outcome.
 */
#include "calc/calculation.h"

#include "calc/boxes.h"
#include "calc/constants.h"
#include "calc/definitions.h"
#include "calc/messages.h"
#include "calc/rates/loading.h"
#include "calc/rule_pass.h"
#include "calc/step_machine.h"
#include "common/shared_block.h"
#include "platform/files.h"

namespace zarpo::calc {
namespace {

constexpr std::size_t kProductArgument = 2;

// Record is deduced from the decoder and must have a kSize, the length of one record in the file.
template <typename Record>
[[nodiscard]] bool LoadCtlFile(const std::string& path, Record (*decode)(ByteReader),
                               std::vector<Record>& records) {
  const FileContents file = ReadFile(path);
  if (!file) return false;
  records = DecodeRecords(file.bytes, Record::kSize, decode);
  return true;
}

[[nodiscard]] bool LoadDefinitions(const std::string& directory, Definitions& product) {
  return LoadCtlFile(directory + kIndexFile, DecodeIndexEntry, product.index) &&
         LoadCtlFile(directory + kRulesFile, DecodeFormRule, product.rules) &&
         LoadCtlFile(directory + kStepsFile, DecodeMstep, product.steps);
}

// The rule pass gets the definitions writable and has to finish before RunMsteps reads the steps,
// since groups of rules may switch off blocks of them. A fault there ends the run before any step.
std::optional<Fault> RunProduct(Definitions& product, const CcdTable& tables,
                                const BoxColours& colours) {
  ShowProgress(" Analyzing PDF Files  ", colours);
  if (std::optional<Fault> fault = AnalyzeFormRules(tables, product)) return fault;

  ShowProgress("Performing Calculation", colours);
  const auto display = [&](std::int16_t number) { ShowNumber(number, colours); };
  return RunMsteps(tables, product.steps, {DosDate(), display});
}

Outcome Calculate(const SharedBlock& block, const std::string& directory,
                  const BoxColours& colours) {
  ShowProgress("  Loading PDF Files   ", colours);
  Definitions product;
  if (!LoadDefinitions(directory, product)) return Outcome::kNoDefinitionFile;

  ShowProgress(" Allocating CCD Data  ", colours);
  // The tables point into this object, so it must live as long as they are used.
  WorkTables work;
  const CcdTable tables = BuildCcdTable(block, work);

  ShowProgress("    Loading Rates     ", colours);
  ShowBusyMark(colours);
  // Constants go in before the rate control is loaded, which gets the same tables and so finds the
  // elements as the constants left them.
  Outcome loaded = LoadConstants(directory, tables);
  if (loaded == Outcome::kOk) loaded = LoadRateControl(directory, tables, colours);
  if (loaded != Outcome::kOk) return loaded;

  const std::optional<Fault> fault = RunProduct(product, tables, colours);
  // ReportFault waits for a key, so the message can be read before the program ends.
  if (fault) ReportFault(directory, *fault);
  return fault ? Outcome::kStepError : Outcome::kOk;
}

}  // namespace

int RunCalculation(const Arguments& arguments) {
  const std::optional<SharedBlock> block = OpenSharedBlock(arguments, 0);
  // The product is argument 2 counted from 0, so fewer than three arguments end here, before the
  // screen is touched.
  if (!block || arguments.size() <= kProductArgument) {
    WriteErrorOutput("KZCALC is started by KZSHELL, with the client data and a product.\n");
    return static_cast<int>(Outcome::kBadCommandLine);
  }

  CursorHide();
  // Running out of memory while the screen settings are read has a message and an exit code of
  // its own; after that it ends the program with the general code, hence a second handler.
  OnOutOfMemory([] {
    WriteStandardOutput("Memory Allocation Error....");
    return static_cast<int>(Outcome::kNoMemoryForSettings);
  });
  const BoxColours colours = ColoursFor(ReadScreenConfig());
  OnOutOfMemory([] { return static_cast<int>(Outcome::kNoMemory); });

  // Saved before the progress box is drawn, so that restoring it brings back what the box covered.
  const ScreenImage screen = ScreenSave();
  DrawProgressBox(colours);
  const Outcome outcome = Calculate(*block, arguments[kProductArgument] + ".PDF\\", colours);
  // After any other outcome the screen keeps what the failed calculation last showed.
  if (outcome == Outcome::kOk) {
    ScreenRestore(screen);
    CursorShow();
  }
  return static_cast<int>(outcome);
}

}  // namespace zarpo::calc
