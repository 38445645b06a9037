// Files found without regard to case, and the folders of the program and of the system libraries.
#include "folderlookup.h"

#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>

#include "rvfamily.h"
#include "rvsystem.h"
#include "rvtext.h"

namespace {

std::u16string lowerFileNameOf(const std::string& utf8) {
  std::u16string name = rv::fromUtf8(utf8);
  for (char16_t& c : name) c = rv::toLower(c);
  return name;
}

}  // namespace

namespace rvFolderLookup {

std::string folderOf(const std::string& osPath) {
  const size_t slash = osPath.find_last_of('/');
  if (slash == 0) return "/";
  return slash == std::string::npos ? std::string(".") : osPath.substr(0, slash);
}

std::string fileNameOf(const std::string& osPath) {
  const size_t slash = osPath.find_last_of('/');
  return slash == std::string::npos ? osPath : osPath.substr(slash + 1);
}

std::string programFolder() {
  char path[4096];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? folderOf(std::string(path, static_cast<size_t>(n))) : std::string(".");
}

std::string systemFolderOs() {
  Dl_info info{};
  ::dladdr(reinterpret_cast<const void*>(&rvSystem::systemFolder), &info);
  const std::string library = info.dli_fname ? info.dli_fname : "";
  return folderOf(library) + "/system" + rv::toUtf8(rv::familySuffix());
}

std::string findInFolder(const std::string& folder, const std::string& wantedUtf8) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return {};
  const std::u16string wanted = lowerFileNameOf(wantedUtf8);
  std::string found;
  while (dirent* entry = ::readdir(dir)) {
    if (lowerFileNameOf(entry->d_name) == wanted) {
      found = (folder == "/" ? std::string() : folder) + "/" + entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

}  // namespace rvFolderLookup
