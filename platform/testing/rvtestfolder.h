#pragma once
// A temporary folder of one test alone: made new under the system's temporary folder, with the process
// in its name, and removed with everything in it when the object goes. The test programs of both host
// families, and the shards of one, run at once and write files of the same names; each writes into a
// folder of its own.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace rvtest {

class TestFolder {
public:
  // `stem` says what the folder holds (letters, digits, '-' and '_').
  explicit TestFolder(const std::string& stem = "rvtest") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder: " + pattern);
    mPath = pattern;
  }
  ~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return mPath; }
  // A name in the folder.
  std::filesystem::path operator/(const std::string& name) const { return mPath / name; }
  std::string file(const std::string& name) const { return (mPath / name).string(); }

private:
  std::filesystem::path mPath;
};

}  // namespace rvtest
