// make_sample TEXT_FOLDER DRIVES_FOLDER writes the data files of the sample installation.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "sample/formats/dos_text.h"
#include "sample/installation/installation.h"

namespace zarpo::sample {
namespace {

namespace fs = std::filesystem;

// Walks the text folder with its subfolders and keeps each regular file under its path below that
// folder: TEXT_FOLDER/C/ZARPO/A.TXT is stored as C/ZARPO/A.TXT, the same form of name that
// AddSystemFiles uses.
void AddTextFiles(Installation& files, const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ostringstream text;
    text << std::ifstream(entry.path()).rdbuf();
    files[entry.path().lexically_relative(folder)] = DosText(text.str());
  }
}

// The text files go in first, so an entry that a later step assigns under the same name replaces
// the text.
Installation Assemble(const fs::path& text_folder) {
  Installation files;
  AddTextFiles(files, text_folder);
  AddSystemFiles(files);
  AddProposalFiles(files);
  AddHeadingFonts(files);
  AddGraphSettings(files);
  AddGraphDefinitions(files);
  AddFlexLife(files);
  AddLevel20(files);
  return files;
}

[[nodiscard]] bool Write(const fs::path& path, const std::string& bytes) {
  // This overload throws when a directory cannot be made, so that failure does not come back as
  // false.
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // The flush pushes buffered bytes out before the stream is tested; without it a full disk could
  // go unnoticed until the destructor.
  return static_cast<bool>(file << bytes << std::flush);
}

}  // namespace
}  // namespace zarpo::sample

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_sample TEXT_FOLDER DRIVES_FOLDER\n";
    return 2;
  }
  for (const auto& [name, bytes] : zarpo::sample::Assemble(argv[1])) {
    if (!zarpo::sample::Write(std::filesystem::path(argv[2]) / name, bytes)) {
      std::cerr << "make_sample: cannot write " << name << '\n';
      return 1;
    }
  }
}
