// Libraries bound by name: LoadLibraryA, LoadLibraryExA, GetProcAddress and FreeLibrary over the dynamic
// linker, with the system folder of stand-in system libraries and the hiding that tests use.
#include <dirent.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "folderlookup.h"
#include "rvfamily.h"
#include "rvpeimage.h"
#include "rvsystem.h"
#include "rvtext.h"
#include "winansi.h"

namespace {

struct LoadedLibrary {
  void* dl = nullptr;
  std::unique_ptr<std::string> image;  // a Windows image's bytes: mapped, but no code of it runs here
  std::string path;                    // the file's OS path
  std::string fileName;                // as found on disk
  int count = 0;
};

// The libraries LoadLibrary loaded and the hidden names: process-wide, as the loader's own table is.
struct LibraryTable {
  std::mutex mutex;
  std::map<HMODULE, LoadedLibrary> loaded;
  std::set<std::u16string> hiddenLibraries;                        // lower-case file names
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

using rvFolderLookup::fileNameOf;
using rvFolderLookup::findInFolder;
using rvFolderLookup::folderOf;
using rvFolderLookup::programFolder;
using rvFolderLookup::systemFolderOs;

HMODULE baseOf(void* dl) {
  link_map* map = nullptr;
  if (::dlinfo(dl, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return nullptr;
  Dl_info info{};
  if (::dladdr(map->l_ld, &info) == 0) return nullptr;
  return static_cast<HMODULE>(info.dli_fbase);
}

bool isWindowsImage(const std::string& path) {
  char start[2] = {};
  std::ifstream in(path, std::ios::binary);
  in.read(start, 2);
  return in.gcount() == 2 && start[0] == 'M' && start[1] == 'Z';
}

// A Windows image loads as the 32-bit x86 program that the setup program is loads it: an image for another
// processor is refused, one for x86 is mapped without running any of it (it exports nothing here).
HMODULE loadImage(LibraryTable& table, const std::string& path, const std::string& fileName) {
  for (auto& [module, entry] : table.loaded) {
    if (entry.image == nullptr || entry.path != path) continue;
    ++entry.count;
    SetLastError(ERROR_SUCCESS);
    return module;
  }
  std::ifstream in(path, std::ios::binary);
  auto bytes = std::make_unique<std::string>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  rvPeImage::Headers headers;
  if (rvPeImage::readHeaders(*bytes, headers) != ERROR_SUCCESS || headers.machine != rvPeImage::kMachineI386) {
    SetLastError(ERROR_BAD_EXE_FORMAT);
    return nullptr;
  }
  bytes->push_back('\0');  // an image of no bytes beyond its headers still has an address of its own
  HMODULE module = reinterpret_cast<HMODULE>(bytes->data());
  LoadedLibrary& entry = table.loaded[module];
  entry.image = std::move(bytes);
  entry.path = path;
  entry.fileName = fileName;
  entry.count = 1;
  SetLastError(ERROR_SUCCESS);
  return module;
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
  if (isWindowsImage(path)) return loadImage(table, path, fileName);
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
    if (found->second.dl != nullptr) ::dlclose(found->second.dl);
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
  void* symbol = found->second.dl != nullptr ? ::dlsym(found->second.dl, name) : nullptr;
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
