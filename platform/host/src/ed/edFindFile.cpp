// The host's support file search.
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "acedads.h"
#include "adscodes.h"
#include "rvtext.h"

namespace rved_findfile {

bool isFile(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

int give(const std::filesystem::path& p, ACHAR* result, int length) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(p, ec);
  const std::u16string text = rv::windowsPath((ec ? p : full).lexically_normal().string());
  if (text.size() + 1 > size_t(length)) return RTERROR;
  std::copy(text.begin(), text.end(), result);
  result[text.size()] = 0;
  return RTNORM;
}

// The host's own support folder: "support" beside the host library, where the host keeps the files it
// comes with (the metric line type file).
std::filesystem::path hostSupportFolder() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<const void*>(&acedFindFile), &info) == 0 || info.dli_fname == nullptr) return {};
  std::error_code ec;
  const std::filesystem::path library = std::filesystem::canonical(info.dli_fname, ec);
  return ec ? std::filesystem::path() : library.parent_path() / "support";
}

}  // namespace rved_findfile

int acedFindFile(const ACHAR* fileName, ACHAR* result, int length) {
  using namespace rved_findfile;
  if (fileName == nullptr || result == nullptr || length <= 0 || *fileName == 0) return RTERROR;
  const std::filesystem::path name(rv::osPath(fileName));
  if (name.has_parent_path()) return isFile(name) ? give(name, result, length) : RTERROR;
  if (isFile(name)) return give(name, result, length);
  const char* support = std::getenv("RV_SUPPORT_PATH");
  std::string folders = support != nullptr ? support : "";
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(';', start);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = folders.substr(start, end - start);
    start = end + 1;
    if (folder.empty()) continue;
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    if (isFile(candidate)) return give(candidate, result, length);
  }
  const std::filesystem::path own = hostSupportFolder();
  if (!own.empty() && isFile(own / name)) return give(own / name, result, length);
  return RTERROR;
}
