#include "tests/support/drives_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zarpo::test {

namespace fs = std::filesystem;

std::string ReadHostFile(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

void WriteHostFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  // The old one may be a link to a built program, which must not be written through.
  fs::remove(path);
  std::ofstream(path, std::ios::binary) << bytes;
}

DrivesFolder::DrivesFolder() {
  std::string name = fs::temp_directory_path() / "zarpo-test-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) std::abort();
  root_ = name;
  fs::create_directories(Path(""));
}

DrivesFolder::~DrivesFolder() { fs::remove_all(root_); }

fs::path DrivesFolder::Path(std::string_view dos_path) const {
  std::string path(dos_path);
  std::ranges::replace(path, '\\', '/');
  const bool has_drive = path.size() >= 2 && path[1] == ':';
  return root_ / (has_drive ? path.erase(1, 1) : "C/ZARPO/" + path);
}

void DrivesFolder::Put(std::string_view dos_path, std::string_view bytes) const {
  WriteHostFile(Path(dos_path), bytes);
}

std::string DrivesFolder::Get(std::string_view dos_path) const {
  return ReadHostFile(Path(dos_path));
}

bool DrivesFolder::Has(std::string_view dos_path) const { return fs::exists(Path(dos_path)); }

void DrivesFolder::Remove(std::string_view dos_path) const { fs::remove_all(Path(dos_path)); }

void DrivesFolder::PutScript(std::string_view dos_path, std::string_view commands) const {
  Put(dos_path, "#!/bin/bash\n" + std::string(commands) + '\n');
  fs::permissions(Path(dos_path), fs::perms::owner_all);
}

void DrivesFolder::InstallSample() const {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ZARPO_SAMPLE_DIR)) {
    const fs::path target = root_ / entry.path().lexically_relative(ZARPO_SAMPLE_DIR);
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else if (entry.path().extension() == ".EXE") {
      fs::create_symlink(entry.path(), target);
    } else {
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
  }
}

std::string DrivesFolder::Printed() const { return ReadHostFile(root_ / "LPT1.PRN"); }

}  // namespace zarpo::test
