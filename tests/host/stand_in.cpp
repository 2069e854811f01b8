#include "tests/host/stand_in.h"

#include <iterator>
#include <sstream>
#include <thread>

namespace zarpo::test {
namespace {

using namespace std::chrono_literals;

std::string StatusField(pid_t process, const std::string& name) {
  const std::string status = ReadHostFile("/proc/" + std::to_string(process) + "/status");
  // The newline in front keeps voluntary_ctxt_switches from matching inside
  // nonvoluntary_ctxt_switches. Together with the colon and the tab it makes the 3 characters
  // skipped below.
  const std::size_t at = status.find('\n' + name + ":\t");
  return at == status.npos ? "" : status.substr(at + name.size() + 3);
}

}  // namespace

void StandInDrives::PutStandIn(std::string_view dos_path) const {
  std::filesystem::create_directories(Path(dos_path).parent_path());
  std::filesystem::create_symlink(ZARPO_STAND_IN, Path(dos_path));
}

std::vector<Key> StandInDrives::AwaitKeys(std::size_t count) const {
  std::vector<Key> keys;
  (void)Eventually([&] {
    std::istringstream codes(Get("KEYS.TXT"));
    keys.assign(std::istream_iterator<Key>(codes), {});
    return keys.size() >= count;
  });
  return keys;
}

pid_t StandInDrives::AwaitProcess(std::string_view dos_path) const {
  (void)Eventually([&] { return !Get(dos_path).empty(); });
  // Throws, and so fails the test, rather than give a 0 that kill would take for the whole group.
  return std::stoi(Get(dos_path));
}

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

char StateOf(pid_t process) { return StatusField(process, "State")[0]; }

int SleepsOf(pid_t process) { return std::stoi(StatusField(process, "voluntary_ctxt_switches")); }

std::string OutputOf(const std::vector<std::string>& words) {
  Process tool(words);
  EXPECT_EQ(tool.Wait(), 0) << testing::PrintToString(words) << tool.ErrorOutput();
  return tool.Output();
}

}  // namespace zarpo::test
