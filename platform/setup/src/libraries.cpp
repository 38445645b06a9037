// Libraries bound by name: LoadLibraryA, LoadLibraryExA, GetProcAddress and FreeLibrary over the dynamic
// linker, with the system folder of stand-in system libraries and the hiding that tests use.
#include <dirent.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "rvfamily.h"
#include "rvsystem.h"
#include "rvtext.h"
#include "winansi.h"

namespace {

struct LoadedLibrary {
  void* dl = nullptr;
  std::string fileName;  // as found on disk
  int count = 0;
};

// The libraries LoadLibrary loaded and the hidden names: process-wide, as the loader's own table is.
struct LibraryTable {
  std::mutex mutex;
  std::map<HMODULE, LoadedLibrary> loaded;
  std::set<std::u16string> hiddenLibraries;                       // lower-case file names
  std::set<std::pair<std::u16string, std::string>> hiddenEntries;  // lower-case file name, entry point
};

LibraryTable& libraryTable() {
  static auto* table = new LibraryTable();
  return *table;
}

std::u16string lowered(std::u16string name) {
  for (char16_t& c : name) c = rv::toLower(c);
  return name;
}

// A name given by the program (ANSI code page) and a file name on disk (UTF-8), as the table keys them.
std::u16string lowerName(const std::string& ansi) { return lowered(rv::fromCp1251(ansi)); }
std::u16string lowerFileName(const std::string& utf8) { return lowered(rv::fromUtf8(utf8)); }

std::string folderOf(const std::string& osPath) {
  const size_t slash = osPath.find_last_of('/');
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

// The file of that name in the folder, compared without regard to case as Windows names files; empty
// when there is none.
std::string findInFolder(const std::string& folder, const std::string& wantedUtf8) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return {};
  const std::u16string wanted = lowerFileName(wantedUtf8);
  std::string found;
  while (dirent* entry = ::readdir(dir)) {
    if (lowerFileName(entry->d_name) == wanted) {
      found = folder + "/" + entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

HMODULE baseOf(void* dl) {
  link_map* map = nullptr;
  if (::dlinfo(dl, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return nullptr;
  Dl_info info{};
  if (::dladdr(map->l_ld, &info) == 0) return nullptr;
  return static_cast<HMODULE>(info.dli_fbase);
}

HMODULE loadLibrary(LPCSTR name, DWORD flags) {
  if (name == nullptr || *name == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::string wanted = rv::osPath(rv::fromCp1251(name));
  // Without an extension Windows looks for a library (.dll); a trailing dot means "no extension".
  const std::string base = fileNameOf(wanted);
  if (!base.empty() && base.back() == '.') wanted.pop_back();
  else if (base.find('.') == std::string::npos) wanted += ".dll";
  std::string path;
  if (wanted.find('/') != std::string::npos) {
    path = findInFolder(folderOf(wanted), fileNameOf(wanted));
  } else {
    if ((flags & LOAD_LIBRARY_SEARCH_SYSTEM32) == 0) path = findInFolder(programFolder(), wanted);
    if (path.empty()) path = findInFolder(systemFolderOs(), wanted);
  }
  LibraryTable& table = libraryTable();
  std::lock_guard<std::mutex> lock(table.mutex);
  const std::string fileName = fileNameOf(path.empty() ? wanted : path);
  if (path.empty() || table.hiddenLibraries.count(lowerFileName(fileName))) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  void* dl = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (dl == nullptr) {
    SetLastError(193);  // ERROR_BAD_EXE_FORMAT: the file is no library
    return nullptr;
  }
  HMODULE module = baseOf(dl);
  if (module == nullptr) {
    ::dlclose(dl);
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  LoadedLibrary& entry = table.loaded[module];
  if (entry.count > 0) ::dlclose(dl);  // the linker counts too: one handle per module is enough
  else entry.dl = dl;
  entry.fileName = fileName;
  ++entry.count;
  SetLastError(ERROR_SUCCESS);
  return module;
}

}  // namespace

HMODULE LoadLibraryA(LPCSTR name) { return loadLibrary(name, 0); }

HMODULE LoadLibraryExA(LPCSTR name, HANDLE, DWORD flags) { return loadLibrary(name, flags); }

BOOL FreeLibrary(HMODULE module) {
  LibraryTable& table = libraryTable();
  std::lock_guard<std::mutex> lock(table.mutex);
  auto found = table.loaded.find(module);
  if (found == table.loaded.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (--found->second.count == 0) {
    ::dlclose(found->second.dl);
    table.loaded.erase(found);
  }
  return TRUE;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  // Entry points by ordinal are not exported here.
  if (module == nullptr || name == nullptr || IS_INTRESOURCE(name)) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  LibraryTable& table = libraryTable();
  std::lock_guard<std::mutex> lock(table.mutex);
  auto found = table.loaded.find(module);
  if (found == table.loaded.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (table.hiddenEntries.count({lowerFileName(found->second.fileName), name})) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  void* symbol = ::dlsym(found->second.dl, name);
  // dlsym also finds what the libraries below this one export; Windows gives only the module's own.
  Dl_info info{};
  if (symbol == nullptr || ::dladdr(symbol, &info) == 0 || info.dli_fbase != module) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return symbol;
}

namespace rvSystem {

std::string systemFolder() { return rv::toCp1251(rv::windowsPath(systemFolderOs() + "/")); }

void hideLibrary(const std::string& name) {
  LibraryTable& table = libraryTable();
  std::lock_guard<std::mutex> lock(table.mutex);
  table.hiddenLibraries.insert(lowerName(name));
}

void hideEntryPoint(const std::string& library, const std::string& entryPoint) {
  LibraryTable& table = libraryTable();
  std::lock_guard<std::mutex> lock(table.mutex);
  table.hiddenEntries.insert({lowerName(library), entryPoint});
}

void showAll() {
  LibraryTable& table = libraryTable();
  std::lock_guard<std::mutex> lock(table.mutex);
  table.hiddenLibraries.clear();
  table.hiddenEntries.clear();
}

int loadCount(const std::string& name) {
  LibraryTable& table = libraryTable();
  std::lock_guard<std::mutex> lock(table.mutex);
  const std::u16string wanted = lowerName(name);
  for (const auto& [module, entry] : table.loaded)
    if (lowerFileName(entry.fileName) == wanted) return entry.count;
  return 0;
}

}  // namespace rvSystem
