/*
 * Works through the rate control file: its records become rules, and for those that fit the
 * client, in file order, the rate file is opened, its records are selected and their fields are
 * stored in the tables. The first outcome other than success ends the run and is passed up
 * unchanged. One run state goes from rule to rule, carrying the last drive used and the list of
 * files that had to be unpacked.
 */
#include "calc/rates/loading.h"

#include <vector>

#include "calc/messages.h"
#include "calc/rates/archives.h"
#include "calc/rates/diskette.h"
#include "calc/rates/records.h"
#include "calc/rates/rule.h"
#include "platform/files.h"

namespace zarpo::calc {
namespace {

// What lasts from one rate file to the next.
struct RateRun {
  const std::string& directory;
  const CcdTable& tables;
  const BoxColours& colours;
  char drive = 'A';
  std::vector<std::string> unpacked;  // The paths of the rate files that were not installed.
};

// A name that held a path or a wildcard would aim the clearing away at other files.
bool IsPlainName(const std::string& name) {
  // A leading dot is refused too: the archive's path is cut at the first dot, which would leave
  // nothing of the name.
  return !name.empty() && name[0] != '.' && name.find_first_of("\\/:*?") == name.npos;
}

Outcome RejectRule(const RateRun& run, std::size_t number, Problem problem) {
  ReportFault(run.directory, {problem, kRateControlFile, number});
  return Outcome::kBadRate;
}

Outcome OpenRateFile(RateRun& run, const std::string& name, FileContents& file) {
  const std::string path = kRateDirectory + name;
  file = ReadFile(path);
  if (file.opened()) return Outcome::kOk;

  // An archive in the rate directory itself is tried first, and the agent is asked for a disk only
  // when there is none. The source is kept just for the message below.
  const std::optional<std::string> source =
      ExtractRateZip(ArchivePath(path)) ? path : PromptForRateDisk(name, run.drive, run.colours);
  if (!source) return Outcome::kCancelled;
  // Noted before the file is opened again, because the extractor has been called for it whether or
  // not that worked.
  run.unpacked.push_back(path);
  file = ReadFile(path);
  if (file.opened()) return Outcome::kOk;
  ReportRateTrouble("Can't open file " + *source + "  - " + path + " \n");
  return Outcome::kNoRateFile;
}

Outcome LoadRows(const RateFileRule& rule, const RateSelection& selection, const FileContents& file,
                 const CcdTable& tables) {
  for (int row = 0; row < selection.rows; ++row) {
    const auto record = ReadRateRecord(file.bytes, rule.digits, selection, row);
    if (!record) {
      ReportRateTrouble("Can't get one record");
      // The file was opened, so a false value here means that reading it broke off. Otherwise it
      // is simply too short for the rule.
      return file ? Outcome::kBadRate : Outcome::kRateUnreachable;
    }
    const std::optional<std::string> digits = UnpackRateDigits(*record, rule.digits);
    if (!digits) {
      ReportFault(kRateDirectory, {Problem::kBadDigits, rule.file, selection.first_record + row});
      return Outcome::kBadRate;
    }
    SplitRateFields(rule, *digits, row, tables);
  }
  return Outcome::kOk;
}

Outcome LoadRateFile(RateRun& run, const RateFileRule& rule, std::size_t number) {
  if (!IsPlainName(rule.file)) return RejectRule(run, number, Problem::kBadFileName);
  FileContents file;
  if (const Outcome opened = OpenRateFile(run, rule.file, file); opened != Outcome::kOk) {
    return opened;
  }
  const RateSelection selection = SelectRates(rule, run.tables);
  // A key outside the rule's range is no problem: it selects no rows, and the rule then succeeds
  // without storing anything.
  if (selection.problem != Problem::kNone) return RejectRule(run, number, selection.problem);
  return LoadRows(rule, selection, file, run.tables);
}

Outcome MatchRateRules(RateRun& run, const std::vector<RateFileRule>& rules) {
  bool matched = false;
  for (std::size_t number = 0; number < rules.size(); ++number) {
    const std::optional<bool> fits = RuleFits(rules[number], run.tables);
    if (!fits) return RejectRule(run, number, Problem::kNoSuchElement);
    if (!*fits) continue;
    // Counts from the conditions alone, even if the rule goes on to select no rows.
    matched = true;
    const Outcome loaded = LoadRateFile(run, rules[number], number);
    if (loaded != Outcome::kOk) return loaded;
  }
  if (!matched) {
    ReportNoRateFits(run.colours);
    return Outcome::kNoRateFits;
  }
  // Clearing away waits for the last rule, since several rules may name the same file.
  if (!run.unpacked.empty()) ReleaseRateWork(run.unpacked);
  return Outcome::kOk;
}

}  // namespace

Outcome LoadRateControl(const std::string& directory, const CcdTable& tables,
                        const BoxColours& colours) {
  const FileContents file = ReadFile(directory + kRateControlFile);
  if (!file) return file.opened() ? Outcome::kRateControlFailed : Outcome::kNoRateControl;
  RateRun run{directory, tables, colours};
  return MatchRateRules(run, DecodeRecords(file.bytes, RateFileRule::kSize, DecodeRateFileRule));
}

}  // namespace zarpo::calc
