// AcRxDynamicLinker: modules mapped with dlopen, driven through their acrxEntryPoint.
#include "rxdlinkr.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "dbapserv.h"
#include "rvdbaudit.h"
#include "rvfamily.h"
#include "rvmodulefile.h"
#include "rvtext.h"

namespace fs = std::filesystem;

struct AcRxDynamicLinker::Module {
  std::u16string path;  // full path of the mapped file
  void* handle = nullptr;
  AcRxEntryPointFunc entry = nullptr;
  int loadCount = 1;
  bool locked = true;
  bool mdiAware = false;
  // What the module builds on: the file names (without folder) of the libraries it links, directly or
  // through them, and the full paths of the modules whose initialisation ended while its own ran (those
  // it loaded because it needs them).
  std::set<std::string> linked;
  std::vector<std::u16string> needed;
};

namespace {

const char kEntryPointName[] = "acrxEntryPoint";
const char kApiVersionName[] = "acrxGetApiVersion";

// A host file name as a path of this system: its bytes, either slash accepted.
fs::path toPath(const ACHAR* name) {
  std::string utf8 = rv::toOsBytes(name == nullptr ? std::u16string_view() : std::u16string_view(name));
  for (char& c : utf8) {
    if (c == '\\') c = '/';
  }
  return fs::path(utf8);
}

std::u16string fromPath(const fs::path& p) { return rv::fromOsBytes(p.string()); }

fs::path programFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

bool isFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// What a name that exists but is no regular file is, for the message that it is no module file; empty
// when it names nothing.
std::u16string whatIsNotAFile(const fs::path& p) {
  std::error_code ec;
  const fs::file_status status = fs::status(p, ec);
  if (ec.value() == ELOOP) return u"a loop of symbolic links";
  if (ec || !fs::exists(status) || fs::is_regular_file(status)) return {};
  if (fs::is_directory(status)) return u"a folder";
  if (fs::is_fifo(status)) return u"a FIFO";
  if (fs::is_character_file(status) || fs::is_block_file(status)) return u"a device";
  return u"not a regular file";
}

fs::path fullPath(const fs::path& p) {
  std::error_code ec;
  fs::path c = fs::weakly_canonical(fs::absolute(p, ec), ec);
  return ec ? p : c;
}

// True when the symbol at addr lies in the object that handle maps, not in one of its dependencies
// (dlsym also searches those, and every module exports an acrxEntryPoint).
bool definedBy(void* handle, void* addr) {
  struct link_map* own = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &own) != 0 || own == nullptr) return false;
  Dl_info info{};
  struct link_map* owner = nullptr;
  if (dladdr1(addr, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0) return false;
  return owner == own;
}

// The string table of a mapped object's dynamic section; null when it has none.
const char* mappedStrings(const struct link_map* map) {
  const char* strings = nullptr;
  for (const ElfW(Dyn)* d = map->l_ld; d != nullptr && d->d_tag != DT_NULL; ++d) {
    if (d->d_tag == DT_STRTAB) strings = reinterpret_cast<const char*>(d->d_un.d_ptr);
  }
  // The loader makes the dynamic section's addresses absolute where the section is writable; where it is
  // not, they stay relative to the object's base.
  if (strings != nullptr && reinterpret_cast<ElfW(Addr)>(strings) < map->l_addr) strings += map->l_addr;
  return strings;
}

// The names of the libraries a mapped object names as needed (its DT_NEEDED entries).
std::vector<std::string> neededLibraryNames(const struct link_map* map) {
  std::vector<std::string> names;
  const char* strings = mappedStrings(map);
  if (strings == nullptr) return names;
  for (const ElfW(Dyn)* d = map->l_ld; d->d_tag != DT_NULL; ++d) {
    if (d->d_tag == DT_NEEDED) names.emplace_back(fs::path(strings + d->d_un.d_val).filename().string());
  }
  return names;
}

// The file names (without folder) of every library the mapped object links, directly or through them.
std::set<std::string> linkedLibraryNames(void* handle) {
  std::set<std::string> linked;
  struct link_map* own = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &own) != 0 || own == nullptr) return linked;
  struct link_map* first = own;
  while (first->l_prev != nullptr) first = first->l_prev;
  const auto mapped = [first](const std::string& name) -> const struct link_map* {
    for (const struct link_map* l = first; l != nullptr; l = l->l_next) {
      if (l->l_name != nullptr && fs::path(l->l_name).filename() == name) return l;
    }
    return nullptr;
  };
  std::vector<const struct link_map*> open{own};
  while (!open.empty()) {
    const struct link_map* map = open.back();
    open.pop_back();
    for (const std::string& name : neededLibraryNames(map)) {
      if (!linked.insert(name).second) continue;
      if (const struct link_map* library = mapped(name)) open.push_back(library);
    }
  }
  return linked;
}

std::u16string quoted(const ACHAR* name) { return u"\"" + std::u16string(name == nullptr ? u"" : name) + u"\""; }

std::u16string number(int n) { return rv::fromUtf8(std::to_string(n)); }

// The own name (DT_SONAME) of a mapped object, as its dynamic section in memory gives it; empty for none.
std::string mappedSoname(const struct link_map* map) {
  const char* strings = mappedStrings(map);
  for (const ElfW(Dyn)* d = map->l_ld; strings != nullptr && d != nullptr && d->d_tag != DT_NULL; ++d) {
    if (d->d_tag == DT_SONAME) return strings + d->d_un.d_val;
  }
  return {};
}

// The objects mapped in the process by each name the system's loader knows them by (their file's name
// and their own name): a library needed under one of these names is not looked for again.
std::map<std::string, std::string> mappedObjects() {
  std::map<std::string, std::string> byName;
  void* self = dlopen(nullptr, RTLD_NOW | RTLD_NOLOAD);
  struct link_map* map = nullptr;
  if (self == nullptr || dlinfo(self, RTLD_DI_LINKMAP, &map) != 0) map = nullptr;
  while (map != nullptr && map->l_prev != nullptr) map = map->l_prev;
  for (; map != nullptr; map = map->l_next) {
    const std::string path = map->l_name != nullptr ? map->l_name : "";
    if (path.empty()) continue;
    byName.emplace(fs::path(path).filename().string(), path);
    if (const std::string soname = mappedSoname(map); !soname.empty()) byName.emplace(soname, path);
  }
  if (self != nullptr) dlclose(self);
  return byName;
}

bool sameFile(const std::string& a, const std::string& b) {
  struct stat sa = {};
  struct stat sb = {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// A folder of a library's search list with $ORIGIN (the folder of the library's file) put in; empty for
// a folder of another token ($LIB, $PLATFORM), which the search passes over.
std::string searchFolder(std::string folder, const fs::path& origin) {
  for (const char* token : {"${ORIGIN}", "$ORIGIN"}) {
    for (size_t at; (at = folder.find(token)) != std::string::npos;)
      folder.replace(at, std::strlen(token), origin.string());
  }
  return folder.find('$') == std::string::npos ? folder : std::string();
}

// Where the system's loader finds a library that the object at `by` needs, in its order: the object's
// DT_RPATH (when it has no DT_RUNPATH), LD_LIBRARY_PATH, its DT_RUNPATH. Empty when none of them holds it
// (the loader then looks in the system's folders, which hold no binary of a host family).
std::string neededFile(const std::string& name, const RvModuleFileHeaders& headers, const fs::path& by) {
  if (name.find('/') != std::string::npos) return name;
  std::vector<std::string> folders;
  if (headers.runpath.empty()) folders = headers.rpath;
  if (const char* env = std::getenv("LD_LIBRARY_PATH"); env != nullptr && *env != 0) {
    for (std::string folder; const char c : std::string(env) + ":") {
      if (c != ':' && c != ';') {
        folder += c;
        continue;
      }
      folders.push_back(folder);
      folder.clear();
    }
  }
  folders.insert(folders.end(), headers.runpath.begin(), headers.runpath.end());
  for (const std::string& listed : folders) {
    // An empty folder of a list is the current one, as the loader takes it.
    const std::string folder = listed.empty() ? std::string(".") : searchFolder(listed, by.parent_path());
    if (!folder.empty() && isFile(fs::path(folder) / name)) return (fs::path(folder) / name).string();
  }
  return {};
}

// "built for host family 19 (host library generation 23), this host is of family 21 (generation 24)"
std::u16string familyText(const RvModuleFileHeaders& headers) {
  return u"built for host family " + number(headers.family) + u" (host library generation " +
         number(headers.generation) + u"), this host is of family " + number(rv::hostFamily()) + u" (generation " +
         number(rv::acdbGeneration()) + u")";
}

}  // namespace

std::u16string AcRxDynamicLinker::refusalBeforeMapping(const std::string& file, const ACHAR* fileName) const {
  const RvModuleFileHeaders headers = rvModuleFileHeadersOf(file);
  const std::u16string module = u"Module " + quoted(fileName);
  switch (headers.kind) {
    case RvModuleFileHeaders::Kind::kOther: return {};  // the system's loader says why it refuses it
    case RvModuleFileHeaders::Kind::kDamaged: return module + u" is no module file: its headers are damaged";
    case RvModuleFileHeaders::Kind::kUnmarked:
      return module + u" is no module of this host: its file carries no host family";
    case RvModuleFileHeaders::Kind::kMarked: break;
  }
  if (headers.family != rv::hostFamily()) {
    return module + u" is " + familyText(headers) + u": load it with rvhost" + number(headers.family);
  }
  const std::map<std::string, std::string> mapped = mappedObjects();
  const std::string own = headers.soname.empty() ? fs::path(file).filename().string() : headers.soname;
  if (auto it = mapped.find(own); it != mapped.end() && !sameFile(it->second, file)) {
    return module + u" is another file of " + rv::fromUtf8(own) + u", which is loaded from " + rv::fromUtf8(it->second);
  }
  // The libraries it needs, and theirs, which mapping it would map and run first.
  std::vector<std::pair<std::string, RvModuleFileHeaders>> open{{file, headers}};
  std::set<std::string> seen{file};
  while (!open.empty()) {
    const auto [by, byHeaders] = std::move(open.back());
    open.pop_back();
    for (const std::string& name : byHeaders.needed) {
      if (mapped.count(name) > 0) continue;
      const std::string path = neededFile(name, byHeaders, by);
      if (path.empty() || !seen.insert(path).second) continue;
      RvModuleFileHeaders needed = rvModuleFileHeadersOf(path);
      const std::u16string needs = module + u" needs " + rv::fromUtf8(name) + u" (" + rv::fromUtf8(path) + u"), ";
      if (needed.kind == RvModuleFileHeaders::Kind::kDamaged) return needs + u"whose headers are damaged";
      if (needed.kind == RvModuleFileHeaders::Kind::kMarked && needed.family != rv::hostFamily())
        return needs + u"which is " + familyText(needed);
      open.emplace_back(path, std::move(needed));
    }
  }
  return {};
}

AcRxDynamicLinker::AcRxDynamicLinker() = default;

AcRxDynamicLinker::~AcRxDynamicLinker() = default;

bool AcRxDynamicLinker::fail(bool printit, std::u16string message) {
  mLastError = std::move(message);
  if (printit) {
    std::fprintf(stderr, "%s\n", rv::toUtf8(mLastError).c_str());
    std::fflush(stderr);
  }
  return false;
}

AcRxDynamicLinker::Module* AcRxDynamicLinker::findModule(const ACHAR* moduleName) const {
  if (moduleName == nullptr || *moduleName == 0) return nullptr;
  fs::path wanted = toPath(moduleName);
  if (wanted.has_parent_path()) {
    std::u16string full = fromPath(fullPath(wanted));
    for (const auto& m : mModules) {
      if (m->path == full) return m.get();
    }
    return nullptr;
  }
  // A bare file name: module files are named without regard to case on the host.
  std::u16string name = fromPath(wanted.filename());
  for (const auto& m : mModules) {
    if (rv::compareNoCase(fromPath(toPath(m->path.c_str()).filename()), name) == 0) return m.get();
  }
  return nullptr;
}

AcRxDynamicLinker::Module* AcRxDynamicLinker::moduleOfApp(void* appId) const {
  for (const auto& m : mModules) {
    if (m.get() == appId) return m.get();
  }
  return nullptr;
}

std::u16string AcRxDynamicLinker::findModuleFile(const ACHAR* fileName) const {
  if (fileName == nullptr || *fileName == 0) return {};
  // As named, then beside the host program, then beside the loaded modules.
  const fs::path named = toPath(fileName);
  if (isFile(named)) return fromPath(fullPath(named));
  if (named.has_parent_path()) return {};
  std::vector<fs::path> folders{programFolder()};
  for (const auto& m : mModules) folders.push_back(toPath(m->path.c_str()).parent_path());
  for (const fs::path& folder : folders) {
    if (!folder.empty() && isFile(folder / named)) return fromPath(fullPath(folder / named));
  }
  return {};
}

void AcRxDynamicLinker::noteMissingRequiredModule(const ACHAR* needed, const ACHAR* by) {
  mMissingRequired.push_back(std::u16string(needed == nullptr ? u"" : needed) + u", needed by " +
                             std::u16string(by == nullptr ? u"" : by));
}

bool AcRxDynamicLinker::loadModule(const ACHAR* fileName, bool printit, bool) {
  if (fileName == nullptr || *fileName == 0) return fail(printit, u"No module file named");
  if (Module* loaded = findModule(fileName)) {
    ++loaded->loadCount;
    mLastError.clear();
    return true;
  }

  std::u16string path = findModuleFile(fileName);
  if (path.empty()) {
    // A name that exists is said for what it is.
    const std::u16string what = whatIsNotAFile(toPath(fileName));
    if (!what.empty()) return fail(printit, u"Not a module file: " + quoted(fileName) + u" is " + what);
    return fail(printit, u"Module file not found: " + quoted(fileName));
  }
  const fs::path found = toPath(path.c_str());
  if (Module* loaded = findModule(path.c_str())) {  // the same file under another name
    ++loaded->loadCount;
    mLastError.clear();
    return true;
  }

  // Mapping runs the library's constructors and those of what it needs: a file of another family (or of
  // none, or another copy of a library mapped already) would leave its code registered with this host.
  if (std::u16string why = refusalBeforeMapping(found.string(), fileName); !why.empty()) {
    return fail(printit, std::move(why));
  }
  void* handle = dlopen(found.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    return fail(printit, u"Cannot load module " + quoted(fileName) + u": " + rv::fromUtf8(why ? why : "unknown error"));
  }
  void* entry = dlsym(handle, kEntryPointName);
  if (entry == nullptr || !definedBy(handle, entry)) {
    dlclose(handle);
    return fail(printit, u"Module " + quoted(fileName) + u" has no acrxEntryPoint");
  }

  void* version = dlsym(handle, kApiVersionName);
  if (version != nullptr && definedBy(handle, version)) {
    int built = reinterpret_cast<AcRxApiVersionFunc>(version)();
    if (built != ACRX_API_VERSION) {
      dlclose(handle);
      return fail(printit, u"Module " + quoted(fileName) + u" is built for host library generation " +
                               rv::fromUtf8(std::to_string(built)) + u", this host is generation " +
                               rv::fromUtf8(std::to_string(ACRX_API_VERSION)));
    }
  }

  auto module = std::make_unique<Module>();
  module->path = path;
  module->handle = handle;
  module->entry = reinterpret_cast<AcRxEntryPointFunc>(entry);
  module->linked = linkedLibraryNames(handle);
  Module* m = module.get();
  // Known (and locked) before its initialisation, so that it can unlock itself with its id.
  mModules.push_back(std::move(module));

  AcRx::AppRetCode answer = AcRx::kRetError;
  bool threw = false;
  mInitialising.push_back(m->path);
  try {
    answer = m->entry(AcRx::kInitAppMsg, m);
  } catch (...) { threw = true; }
  mInitialising.pop_back();
  if (answer != AcRx::kRetOK || threw) {
    unmap(m);
    return fail(printit, u"Module " + quoted(fileName) +
                             (threw ? std::u16string(u" failed in its initialisation")
                                    : u" refused to initialise (code " + rv::fromUtf8(std::to_string(answer)) + u")"));
  }
  // Listed once initialised, after the modules it builds on: those its initialisation loaded (it needs
  // them) and those whose libraries it links. The messages of every drawing reach a module after them,
  // also when a module named first mapped the libraries of modules initialised only later.
  for (const std::u16string& outer : mInitialising) {
    if (Module* needing = findModule(outer.c_str())) needing->needed.push_back(m->path);
  }
  for (auto it = mModules.begin(); it != mModules.end(); ++it) {
    if (it->get() != m) continue;
    std::unique_ptr<Module> done = std::move(*it);
    mModules.erase(it);
    mModules.push_back(std::move(done));
    break;
  }
  orderByWhatModulesBuildOn();
  mLastError.clear();
  return true;
}

bool AcRxDynamicLinker::buildsOn(const Module& later, const Module& earlier) {
  if (&later == &earlier) return false;
  if (std::find(later.needed.begin(), later.needed.end(), earlier.path) != later.needed.end()) return true;
  return later.linked.count(toPath(earlier.path.c_str()).filename().string()) > 0;
}

void AcRxDynamicLinker::orderByWhatModulesBuildOn() {
  // A stable order: each time the first module left that builds on none of the others left (on a
  // cycle, which nothing should make, the first one left).
  std::vector<std::unique_ptr<Module>> left = std::move(mModules);
  mModules.clear();
  while (!left.empty()) {
    size_t next = 0;
    for (size_t i = 0; i < left.size(); ++i) {
      const auto buildsOnIt = [&](const std::unique_ptr<Module>& other) { return buildsOn(*left[i], *other); };
      const bool free = std::none_of(left.begin(), left.end(), buildsOnIt);
      if (free) {
        next = i;
        break;
      }
    }
    mModules.push_back(std::move(left[next]));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(next));
  }
}

bool AcRxDynamicLinker::unloadModule(const ACHAR* fileName, bool printit, bool) {
  Module* m = findModule(fileName);
  if (m == nullptr) return fail(printit, u"Module " + quoted(fileName) + u" is not loaded");
  if (m->loadCount > 1) {
    --m->loadCount;
    mLastError.clear();
    return true;
  }
  if (m->locked) return fail(printit, u"Module " + quoted(fileName) + u" is locked and cannot be unloaded");
  AcRx::AppRetCode answer = AcRx::kRetError;
  try {
    answer = m->entry(AcRx::kUnloadAppMsg, m);
  } catch (...) { answer = AcRx::kRetError; }
  if (answer != AcRx::kRetOK) return fail(printit, u"Module " + quoted(fileName) + u" refused to unload");
  unmap(m);
  mLastError.clear();
  return true;
}

void AcRxDynamicLinker::unmap(Module* module) {
  for (auto it = mModules.begin(); it != mModules.end(); ++it) {
    if (it->get() != module) continue;
    std::unique_ptr<Module> gone = std::move(*it);
    mModules.erase(it);
    dlclose(gone->handle);
    return;
  }
}

bool AcRxDynamicLinker::setModuleFlag(void* appId, bool Module::*flag, bool value) const {
  Module* m = moduleOfApp(appId);
  if (m == nullptr) return false;
  m->*flag = value;
  return true;
}

bool AcRxDynamicLinker::unlockApplication(void* appId) const { return setModuleFlag(appId, &Module::locked, false); }

bool AcRxDynamicLinker::lockApplication(void* appId) const { return setModuleFlag(appId, &Module::locked, true); }

bool AcRxDynamicLinker::isApplicationLocked(const ACHAR* moduleName) const {
  Module* m = findModule(moduleName);
  return m != nullptr && m->locked;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) const { return setModuleFlag(appId, &Module::mdiAware, true); }

bool AcRxDynamicLinker::registerAppNotMDIAware(void* appId) const {
  return setModuleFlag(appId, &Module::mdiAware, false);
}

bool AcRxDynamicLinker::isAppMDIAware(const ACHAR* moduleName) const {
  Module* m = findModule(moduleName);
  return m != nullptr && m->mdiAware;
}

AcRx::AppRetCode AcRxDynamicLinker::sendMessage(const ACHAR* moduleName, AcRx::AppMsgCode msg, void* pkt) {
  Module* m = findModule(moduleName);
  if (m == nullptr) return AcRx::kRetError;
  try {
    return m->entry(msg, pkt);
  } catch (...) { return AcRx::kRetError; }
}

AcRx::AppRetCode AcRxDynamicLinker::broadcastMessage(AcRx::AppMsgCode msg, void* pkt) {
  // A module may load or unload others while it handles the message: walk a copy of the list.
  AcRx::AppRetCode result = AcRx::kRetOK;
  // What each module makes in the drawing's load step goes to the drawing's open report.
  AcDbDatabase* loading = msg == AcRx::kLoadDwgMsg ? acdbHostApplicationServices()->workingDatabase() : nullptr;
  for (const std::u16string& path : loadedModules()) {
    rvdbLoadStepBegin(loading);
    AcRx::AppRetCode answer = sendMessage(path.c_str(), msg, pkt);
    rvdbLoadStepEnd(loading, path.c_str());
    if (result == AcRx::kRetOK && answer != AcRx::kRetOK) result = answer;
  }
  return result;
}

bool AcRxDynamicLinker::isModuleLoaded(const ACHAR* moduleName) const { return findModule(moduleName) != nullptr; }

int AcRxDynamicLinker::loadCount(const ACHAR* moduleName) const {
  Module* m = findModule(moduleName);
  return m == nullptr ? 0 : m->loadCount;
}

void* AcRxDynamicLinker::appId(const ACHAR* moduleName) const { return findModule(moduleName); }

void* AcRxDynamicLinker::getModuleHandle(const ACHAR* moduleName) const {
  Module* m = findModule(moduleName);
  return m == nullptr ? nullptr : m->handle;
}

void* AcRxDynamicLinker::getSymbolAddress(const ACHAR* moduleName, const char* symbol) const {
  Module* m = findModule(moduleName);
  if (m == nullptr || symbol == nullptr) return nullptr;
  return dlsym(m->handle, symbol);
}

std::u16string AcRxDynamicLinker::moduleAt(const void* address) const {
  Dl_info info{};
  struct link_map* owner = nullptr;
  if (address == nullptr || dladdr1(address, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0) return {};
  for (const auto& m : mModules) {
    struct link_map* own = nullptr;
    if (dlinfo(m->handle, RTLD_DI_LINKMAP, &own) == 0 && own == owner) return m->path;
  }
  return {};
}

std::vector<std::u16string> AcRxDynamicLinker::loadedModules() const {
  std::vector<std::u16string> paths;
  for (const auto& m : mModules) paths.push_back(m->path);
  return paths;
}
