// Every installed file of the sample is damaged in turn, under the walks that read it.
#include <sys/inotify.h>

#include <random>
#include <set>

#include "platform/descriptor.h"
#include "tests/support/pc.h"
#include "tests/system/abuse.h"

namespace zarpo::test {
namespace {

namespace fs = std::filesystem;

// One way through a program: the host starts the command and feeds it the script. The name becomes
// part of a test's name, so it may hold only letters, digits and underscores, and must differ from
// the others.
struct Walk {
  std::string name;
  std::string about;  // A pattern for the files that it is meant to try.
  std::string script;
  std::vector<std::string> command = {"KZSHELL"};
};

// The steps must end in a line break to stay apart when joined, and times must not be negative, or
// the recursion would not end.
std::string Repeated(const std::string& steps, int times) {
  return times == 0 ? "" : steps + Repeated(steps, times - 1);
}

const std::vector<Walk>& Walks() {
  // The patterns are searched for anywhere in a path such as C/ZARPO/LS/FONT2.FNT, where names in
  // .PDF are folders. "LS/[^R]" thus takes the files in LS that do not begin with R.
  static const std::vector<Walk> walks = {
      {"Logo", "VERSION", "key Enter\n", {"KZLOGO"}},
      {"Stacks", "CONFIG", "key Enter\n", {"STKCONF", "/1"}},
      {"Setup", "SYSCTL",
       "type SAx\nkey Alt-F1\ntype SMM\nkey Alt-F1\ntype SP\nkey Enter\ntype CA\nkey Alt-F1\n"},
      {"Input", "FLEXLIFE.PDF/[^Z]|rfdata|SCRN.CFG|KFM",
       kToFlexLife + Repeated("key Enter\n", 30) + "key Esc F3\n" +
           Repeated("type T\nkey Right Down Down Esc Tab\n", 6) +
           "key F5 Enter Down Enter Ins Del\ntype Y\nkey F6\ntype Y\nkey F8\ntype A\n"},
      {"Proposal", "ZOVE|JXR|SCRN.CFG|AGENT|KZSYS",
       kToProposal + "type A\nkey Right PgDn Esc\ntype B\nkey PgDn PgDn Esc\ntype CAFA\n"
                     "key Enter\ntype FB\nkey Enter\ntype FC\nkey Esc\ntype G\nkey Esc\n"},
      {"OtherClasses", "FLEXCOI[PS]",
       kToFlexLife + Repeated("key Down\n", 5) + "type P\nkey F8 Esc\n" +
           Repeated("key Down\n", 5) + "type S\nkey F8\ntype A\n"},
      {"Term", "LEVEL20",
       kToLevelTerm + Repeated("key Enter\n", 20) + "key F8\ntype B\nkey Esc\ntype CAD\nkey Esc\n"},
      {"TextOnly", "DIN|ZOVE02",
       kToLevelTerm + "key Up\ntype 2\nkey F8\ntype A\nkey PgDn Esc\ntype BAC\nkey Esc\n"},
      {"Graphs", "LS/", kToProposal + "type D\n" + Repeated("key F5 F5 PgDn\n", 10)},
      {"PrintedGraphs", "LS/[^R]|REPORT[13].GRA",
       kToProposal + "type ED\nkey PgDn PgDn F6\ntype D\nkey F5 F6\n"},
  };
  return walks;
}

// The sample's data files, by their paths from the drives folder.
std::set<fs::path> InstalledFiles() {
  std::set<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ZARPO_SAMPLE_DIR)) {
    if (entry.is_regular_file() && entry.path().extension() != ".EXE") {
      // A relative path can be put behind the root of any DrivesFolder, which FilesReadBy and the
      // damage test both do.
      files.insert(entry.path().lexically_relative(ZARPO_SAMPLE_DIR));
    }
  }
  return files;
}

// Takes the walk on a sound installation and watches which of its files are opened.
std::set<fs::path> FilesReadBy(const Walk& walk) {
  const DrivesFolder drives;
  drives.InstallSample();
  // The watches are set after the installation, whose own file access must not count, and before
  // the run. Reading without blocking lets the loop below end when no event is left.
  const Descriptor watcher(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
  std::map<int, fs::path> watched;
  for (const fs::path& file : InstalledFiles()) {
    if (!testing::Value(file.string(), testing::ContainsRegex(walk.about))) continue;
    watched[inotify_add_watch(watcher.number(), (drives.root() / file).c_str(), IN_OPEN)] = file;
  }
  const ScriptedRun run = RunAbused(drives, walk.script, walk.command);
  EXPECT_TRUE(Survived(run)) << walk.name;
  // This is asked of the sound installation alone. A damaged run may well leave steps over, and
  // Survived does not look at that status.
  EXPECT_NE(run.status, kStatusStepsLeft) << walk.name << ": " << run.error_output;

  std::set<fs::path> opened;
  // A watch on a file, unlike one on a directory, sends events without a name behind them, so each
  // read fetches exactly one event of fixed size. The mask is tested because the kernel also sends
  // notices nobody asked for, such as the one for a watch that has gone.
  for (inotify_event event; read(watcher.number(), &event, sizeof event) > 0;) {
    if ((event.mask & IN_OPEN) != 0) opened.insert(watched[event.wd]);
  }
  return opened;
}

// The order must match kDamages in NameOf, which uses the value as an index.
enum class Damage { kMissing, kEmpty, kCutShort, kScrambled };

void Inflict(Damage damage, const fs::path& file, std::mt19937& random) {
  if (damage == Damage::kMissing) return (void)fs::remove(file);
  std::string bytes = damage == Damage::kEmpty ? "" : ReadHostFile(file);
  // The new length lies between 0 and one less than the old, so at least one byte is lost. An
  // empty file is left out because a remainder by 0 is undefined.
  if (damage == Damage::kCutShort && !bytes.empty()) bytes.resize(random() % bytes.size());
  // The divisor is one of 4, 8 and so on up to 256, so a file of 1000 bytes gets between 4 and 251
  // writes. Places may repeat, and a new byte may equal the old one.
  if (damage == Damage::kScrambled && !bytes.empty()) {
    // A few bytes get further into a program than many do, and digits keep a text file readable.
    const std::size_t count = 1 + bytes.size() / (4U << random() % 7);
    const bool digits = random() % 3 == 0;
    for (std::size_t i = 0; i < count; ++i) {
      bytes[random() % bytes.size()] = static_cast<char>(digits ? '0' + random() % 10 : random());
    }
  }
  WriteHostFile(file, bytes);
}

// These make up a product's own program, which may loop for ever like any other.
bool CanMakeAnEndlessCalculation(const fs::path& file) {
  const std::set<fs::path> names = {"MLIBDATA.CTL", "MLIBINDX.CTL", "FORMRULE.CTL", "CONSTANT.CTL"};
  return names.contains(file.filename());
}

class DamagedFile : public testing::TestWithParam<std::tuple<Walk, Damage>> {};

TEST_P(DamagedFile, BreaksNoProgram) {
  constexpr std::chrono::seconds kLongEnoughToCalculate{5};
  const auto& [walk, damage] = GetParam();
  // Nothing is random about a missing or an empty file, so more rounds would only repeat the
  // first.
  const int rounds = damage == Damage::kMissing || damage == Damage::kEmpty ? 1 : Rounds();
  const std::set<fs::path> files = FilesReadBy(walk);
  for (int round = 0; round < rounds; ++round) {
    // The round is the seed, which makes a failure repeatable. The files share one generator, so
    // the damage to a file also depends on those before it: to see it again, run the whole round.
    std::mt19937 random(round);
    for (const fs::path& file : files) {
      // A fresh installation for every file keeps the damage to one file at a time.
      const DrivesFolder drives;
      drives.InstallSample();
      Inflict(damage, drives.root() / file, random);
      const bool may_loop = CanMakeAnEndlessCalculation(file);
      const ScriptedRun run = RunAbused(drives, walk.script, walk.command,
                                        may_loop ? kLongEnoughToCalculate : kTimeLimit);
      // Survived would count the timeout as a failure. Other ways to fail are still checked for
      // these files.
      if (may_loop && run.status == ScriptedRun::kTimedOut) continue;
      EXPECT_TRUE(Survived(run)) << file << ", round " << round;
    }
  }
}

std::string NameOf(const testing::TestParamInfo<DamagedFile::ParamType>& info) {
  constexpr const char* kDamages[] = {"Missing", "Empty", "CutShort", "Scrambled"};
  // For example, the walk Graphs with kCutShort gives GraphsCutShort.
  return std::get<Walk>(info.param).name + kDamages[static_cast<int>(std::get<Damage>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Sample, DamagedFile,
                         testing::Combine(testing::ValuesIn(Walks()),
                                          testing::Values(Damage::kMissing, Damage::kEmpty,
                                                          Damage::kCutShort, Damage::kScrambled)),
                         NameOf);

// Guards the patterns above: a sample file that no walk both names and opens would otherwise go
// untested without notice. The expected paths stand in the sorted order of the set.
TEST(DamagedFiles, TheWalksReadEveryInstalledFile) {
  std::set<fs::path> unread = InstalledFiles();
  for (const Walk& walk : Walks()) {
    for (const fs::path& file : FilesReadBy(walk)) unread.erase(file);
  }
  // No run of the sample reads these: a product without follow-ups, two fonts to choose from, and a
  // file that only has to be there.
  EXPECT_THAT(unread, testing::ElementsAre("C/ZARPO/LEVEL20.PDF/POPUP.CTL", "C/ZARPO/LS/FONT2.FNT",
                                           "C/ZARPO/LS/FONT3.FNT", "C/ZARPO/VORDEX/README.TXT"));
}

}  // namespace
}  // namespace zarpo::test
