// Module handles through the dynamic linker, and the string tables that modules register by handle.
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "rvtext.h"
#include "windows.h"

namespace {

struct LoadedModule {
  HINSTANCE base = nullptr;
  std::string path;
};

// The lowest mapped address of a loaded object, which dladdr reports as its base.
uintptr_t mappedBase(const dl_phdr_info* info) {
  // Keeps this value if the object has no PT_LOAD segment; the load address then serves as the
  // base.
  uintptr_t lowest = UINTPTR_MAX;
  for (int i = 0; i < info->dlpi_phnum; ++i)
    if (info->dlpi_phdr[i].p_type == PT_LOAD)
      lowest = std::min<uintptr_t>(lowest, info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
  // Rounds down to a 4 KiB boundary, so 0x401234 becomes 0x401000. The result has to equal
  // dli_fbase from dladdr, because strings are registered under that handle and looked up under
  // this one when LoadStringW gets a null instance.
  return lowest == UINTPTR_MAX ? info->dlpi_addr : lowest & ~uintptr_t(0xFFF);
}

std::string executablePath() {
  char buf[4096];
  // readlink writes no terminating zero, so the string is built from the returned length. A
  // failure gives an empty path.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

// Walks the loaded objects; the first one is the program itself.
template <class F>
void forEachModule(F&& visit) {
  // dl_iterate_phdr takes a plain function pointer, so the callback cannot capture anything and
  // receives its state through this struct.
  struct Ctx {
    F* visit;
    bool first = true;
    bool done = false;
  } ctx{&visit};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) -> int {
        auto* c = static_cast<Ctx*>(data);
        LoadedModule m;
        m.base = reinterpret_cast<HINSTANCE>(mappedBase(info));
        // The linker reports the program itself with an empty name, so its path comes from
        // executablePath() instead.
        m.path = c->first ? executablePath() : std::string(info->dlpi_name ? info->dlpi_name : "");
        c->first = false;
        // A visitor returns true to stop the walk; the nonzero result passes that on to
        // dl_iterate_phdr.
        if ((*c->visit)(m)) {
          c->done = true;
          return 1;
        }
        return 0;
      },
      &ctx);
}

std::string baseName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Module string tables: process-wide, since modules register at load and any module may look up any
// other's strings by handle. Texts are kept in nodes that never move while the table exists, so the
// read-only pointers handed out by LoadStringW stay valid.
std::mutex g_stringsMutex;
// Hold g_stringsMutex while using the result. The map is never destroyed, so a table that
// unregisters during process exit still finds it.
std::map<HINSTANCE, std::map<UINT, std::u16string>>& stringTables() {
  static auto* tables = new std::map<HINSTANCE, std::map<UINT, std::u16string>>();
  return *tables;
}

}  // namespace

// Gives null for a null address and for one that lies in no loaded object, such as heap memory.
HINSTANCE rvModuleFromAddress(const void* address) {
  Dl_info info;
  if (!address || ::dladdr(address, &info) == 0) return nullptr;
  return static_cast<HINSTANCE>(info.dli_fbase);
}

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
  HMODULE found = nullptr;
  // A null name means the program, which the walk visits first, so the visitor stops at once.
  if (!moduleName) {
    forEachModule([&](const LoadedModule& m) {
      found = m.base;
      return true;
    });
    return found;
  }
  // By file name, with or without folder; Windows compares without case.
  std::u16string wanted = rv::windowsPath(rv::osPath(moduleName));
  // A name with a folder is compared with the whole path, a bare one with the file name alone:
  // "libx.so" matches a module loaded from "/opt/a/libx.so".
  bool withFolder = wanted.find(u'\\') != std::u16string::npos;
  forEachModule([&](const LoadedModule& m) {
    if (m.path.empty()) return false;
    std::u16string candidate = rv::windowsPath(withFolder ? m.path : baseName(m.path));
    if (rv::compareNoCase(candidate, wanted) != 0) return false;
    found = m.base;
    return true;
  });
  if (!found) SetLastError(ERROR_MOD_NOT_FOUND);
  return found;
}

// With the from-address flag the second argument is an address inside a module and is not read as
// text. The output is written on failure too, as null; no reference count is kept.
BOOL GetModuleHandleExW(DWORD flags, LPCWSTR moduleNameOrAddress, HMODULE* module) {
  if (!module) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *module = (flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) ? rvModuleFromAddress(moduleNameOrAddress)
                                                             : GetModuleHandleW(moduleNameOrAddress);
  if (!*module) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return FALSE;
  }
  return TRUE;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size) {
  std::string path;
  if (!module) {
    path = executablePath();
  } else {
    forEachModule([&](const LoadedModule& m) {
      if (m.base != module) return false;
      path = m.path;
      return true;
    });
  }
  // No path means an unknown handle or an object without a name. The buffer is emptied if it has
  // room, so the caller does not read stale text.
  if (path.empty()) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    if (buffer && size > 0) buffer[0] = 0;
    return 0;
  }
  std::u16string wide = rv::windowsPath(path);
  if (!buffer || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // Equality counts as too small because the terminating zero needs a place. A path of 10
  // characters with size 10 yields 9 characters and a zero, and returns 10; size 11 holds it all.
  if (wide.size() >= size) {
    wide.copy(buffer, size - 1);
    buffer[size - 1] = 0;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  wide.copy(buffer, wide.size());
  buffer[wide.size()] = 0;
  // Clears any earlier error, so the caller does not take it for a truncated path.
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(wide.size());
}

// The texts are copied, so the array need not outlive the call. An id registered again takes the
// newer text, and a null text is kept as an empty string.
void rvRegisterStrings(HINSTANCE module, const RvStringResource* strings, size_t count) {
  if (!strings) return;
  std::lock_guard<std::mutex> lock(g_stringsMutex);
  auto& table = stringTables()[module];
  for (size_t i = 0; i < count; ++i) table[strings[i].id] = strings[i].text ? strings[i].text : u"";
}

// Drops every string under the handle, whichever call registered it. Pointers that LoadStringW
// gave into these texts end here.
void rvUnregisterStrings(HINSTANCE module) {
  std::lock_guard<std::mutex> lock(g_stringsMutex);
  stringTables().erase(module);
}

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax) {
  if (!buffer || bufferMax < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (!instance) instance = GetModuleHandleW(nullptr);
  std::lock_guard<std::mutex> lock(g_stringsMutex);
  const std::u16string* text = nullptr;
  auto table = stringTables().find(instance);
  if (table != stringTables().end()) {
    auto entry = table->second.find(id);
    if (entry != table->second.end()) text = &entry->second;
  }
  // With a size of zero, buffer is really the address of a pointer. It receives the stored text
  // itself, without a copy, and the full length is returned.
  if (bufferMax == 0) {
    *reinterpret_cast<const char16_t**>(buffer) = text ? text->c_str() : nullptr;
    if (!text) SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return text ? static_cast<int>(text->size()) : 0;
  }
  if (!text) {
    buffer[0] = 0;
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  // One place is kept for the terminating zero: "Hello" with bufferMax 4 gives "Hel" and returns
  // 3, with no error set. bufferMax 1 gives an empty string and returns 0.
  size_t n = std::min(text->size(), static_cast<size_t>(bufferMax - 1));
  text->copy(buffer, n);
  buffer[n] = 0;
  return static_cast<int>(n);
}

// The handle is found from the address of the array itself, so the array must be static data of
// the module that owns the strings. An address on the heap or the stack would put them under a
// null handle.
RvStringTable::RvStringTable(const RvStringResource* strings, size_t count) : m_module(rvModuleFromAddress(strings)) {
  rvRegisterStrings(m_module, strings, count);
}

RvStringTable::~RvStringTable() { rvUnregisterStrings(m_module); }
