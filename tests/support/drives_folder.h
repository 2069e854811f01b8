// A drives folder of a test's own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zarpo::test {

// The bytes of a file of the host; empty when there is none.
std::string ReadHostFile(const std::filesystem::path& path);

// Makes the file's folder too.
void WriteHostFile(const std::filesystem::path& path, std::string_view bytes);

// A temporary folder that starts with an empty C:\ZARPO and is removed when it goes.
class DrivesFolder {
 public:
  DrivesFolder();
  DrivesFolder(const DrivesFolder&) = delete;
  DrivesFolder& operator=(const DrivesFolder&) = delete;
  ~DrivesFolder();

  const std::filesystem::path& root() const { return root_; }

  // Where a DOS path lies, case for case. One without a drive starts from C:\ZARPO.
  std::filesystem::path Path(std::string_view dos_path) const;

  void Put(std::string_view dos_path, std::string_view bytes) const;
  std::string Get(std::string_view dos_path) const;
  bool Has(std::string_view dos_path) const;
  void Remove(std::string_view dos_path) const;

  // A stand-in for a program, in bash.
  void PutScript(std::string_view dos_path, std::string_view commands) const;

  // Lays in the sample installation with the nine programs.
  void InstallSample() const;

  // What has been printed on LPT1:.
  std::string Printed() const;

 private:
  std::filesystem::path root_;
};

}  // namespace zarpo::test
