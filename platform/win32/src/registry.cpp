// The registry: a tree of keys and typed values in memory, read from and written to one text file.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <type_traits>
#include <vector>

#include "rvfile.h"
#include "rvregistry.h"
#include "rvtext.h"
#include "windows.h"

namespace {

struct Value {
  std::u16string name;
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

struct Key {
  std::u16string name;
  std::map<std::u16string, std::unique_ptr<Key>> subkeys;  // by lower-cased name: enumeration in name order
  std::vector<Value> values;                               // in creation order

  Value* findValue(std::u16string_view name) {
    for (auto& v : values)
      if (rv::compareNoCase(v.name, name) == 0) return &v;
    return nullptr;
  }
};

std::u16string lower(std::u16string_view s) {
  std::u16string out(s);
  for (auto& c : out) c = rv::toLower(c);
  return out;
}

// An open key is remembered by its path from the root, so that a deleted key is detected, not touched.
struct OpenKey {
  std::vector<std::u16string> path;
};

const struct {
  HKEY handle;
  const char16_t* name;
} kRoots[] = {
    {HKEY_CLASSES_ROOT, u"HKEY_CLASSES_ROOT"},
    {HKEY_CURRENT_USER, u"HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, u"HKEY_LOCAL_MACHINE"},
    {HKEY_USERS, u"HKEY_USERS"},
};

// The one registry of the process, as on Windows: every module reads and writes the same tree.
// Which file the tree in memory came from: another process's change replaces the file, and the tree is
// then read again before it is used.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  int64_t modified = 0;  // nanoseconds
  bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const std::string& file) {
  struct stat st;
  if (::stat(file.c_str(), &st) != 0) return FileIdentity{};
  return FileIdentity{st.st_dev, st.st_ino, st.st_size, int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

struct Registry {
  std::mutex mutex;
  bool loaded = false;
  FileIdentity file;
  std::string folder;
  std::string refusal;  // why the folder is not used; empty when it is
  std::string error;
  Key top;  // its subkeys are the root keys
  std::set<OpenKey*> handles;
};

Registry& registry() {
  static auto* r = new Registry();
  return *r;
}

// Why a folder is not the user's own, as the registry's folder must be where other users make folders
// too (a shared temporary folder): a link, no folder, another's, or one others may enter; empty when it
// is the user's own.
std::string notOwnFolder(const std::string& folder) {
  struct stat st;
  if (::lstat(folder.c_str(), &st) != 0) return std::string("it cannot be made (") + std::strerror(errno) + ")";
  if (S_ISLNK(st.st_mode)) return "it is a symbolic link";
  if (!S_ISDIR(st.st_mode)) return "it is not a folder";
  if (st.st_uid != ::geteuid()) return "it belongs to another user (uid " + std::to_string(st.st_uid) + ")";
  if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%03o", static_cast<unsigned>(st.st_mode & 0777));
    return std::string("other users may enter it (mode ") + mode + ")";
  }
  return std::string();
}

// The folder `name` in `parent`, made for the user alone (mode 700) when it is not there; empty with the
// reason in `refusal` when what has its name is not the user's own.
std::string ownFolder(const std::string& parent, const std::string& name, std::string& refusal) {
  const std::string folder = parent + "/" + name;
  ::mkdir(folder.c_str(), 0700);
  const std::string fault = notOwnFolder(folder);
  if (fault.empty()) return folder;
  refusal = "the registry's folder " + folder + " is not used: " + fault;
  return std::string();
}

struct RegistryFolder {
  std::string path;
  std::string refusal;  // why the folder is not used; empty when it is
};

// RV_REGISTRY_ROOT, else .rvhost/registry in the home folder; without a home, "registry" in a folder of
// the user's own: "rvhost" in the user's runtime folder (XDG_RUNTIME_DIR, when it is the user's own),
// else "rvhost-<user id>" in the temporary folder (TMPDIR or /tmp), which any user may write: there
// another user may have made that name first, and then the registry is refused with the reason.
RegistryFolder registryFolder() {
  const char* root = std::getenv("RV_REGISTRY_ROOT");
  if (root && *root) return {root, {}};
  const char* home = std::getenv("HOME");
  if (home && *home) return {std::string(home) + "/.rvhost/registry", {}};
  RegistryFolder where;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime == '/' && notOwnFolder(runtime).empty()) {
    const std::string own = ownFolder(runtime, "rvhost", where.refusal);
    if (!own.empty()) return {own + "/registry", {}};
  }
  where.refusal.clear();
  const char* temporary = std::getenv("TMPDIR");
  const std::string parent = temporary != nullptr && *temporary ? temporary : "/tmp";
  const std::string name = "rvhost-" + std::to_string(::geteuid());
  const std::string own = ownFolder(parent, name, where.refusal);
  where.path = (own.empty() ? parent + "/" + name : own) + "/registry";
  return where;
}

std::string escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '%': out += "%25"; break;
      case '\t': out += "%09"; break;
      case '\r': out += "%0D"; break;
      case '\n': out += "%0A"; break;
      default: out += c;
    }
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool unescape(const std::string& s, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    if (i + 2 >= s.size()) return false;
    int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return true;
}

std::vector<std::u16string> splitPath(std::u16string_view path) {
  std::vector<std::u16string> parts;
  std::u16string part;
  for (char16_t c : path) {
    if (c == u'\\') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

Key* child(Key* key, const std::u16string& name, bool create) {
  auto it = key->subkeys.find(lower(name));
  if (it != key->subkeys.end()) return it->second.get();
  if (!create) return nullptr;
  auto fresh = std::make_unique<Key>();
  fresh->name = name;
  Key* raw = fresh.get();
  key->subkeys.emplace(lower(name), std::move(fresh));
  return raw;
}

Key* walk(Registry& r, const std::vector<std::u16string>& path, bool create) {
  Key* key = &r.top;
  for (const auto& part : path) {
    key = child(key, part, create);
    if (!key) return nullptr;
  }
  return key;
}

constexpr char kOldHeaderLine[] = "RVREGISTRY 1";
constexpr char kHeaderLine[] = "RVREGISTRY 2";
constexpr char kEndLine[] = "END";

// Parses the file into `top`; false with `error` set when it is damaged.
bool parse(std::istream& in, Key& top, std::string& error) {
  std::string line;
  int number = 0;
  Key* current = nullptr;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return false;
  };
  if (!std::getline(in, line)) return true;  // an empty file is an empty registry
  ++number;
  // Version 1 files end anywhere; later ones end with their end line, so that a cut file is refused.
  const bool marked = line == kHeaderLine;
  if (!marked && line != kOldHeaderLine) return fail("not a registry file (bad first line)");
  bool ended = false;
  while (std::getline(in, line)) {
    ++number;
    if (ended) return fail("text after the end line");
    if (line.empty()) continue;
    if (marked && line == kEndLine) {
      ended = true;
      continue;
    }
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
      size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    if (fields[0] == "K") {
      std::string path;
      if (fields.size() != 2 || !unescape(fields[1], path)) return fail("bad key line");
      // A NUL would end the name for every caller: the key could not be told from its parent.
      if (path.find('\0') != std::string::npos) return fail("NUL in a key name");
      std::vector<std::u16string> parts = splitPath(rv::fromUtf8(path));
      if (parts.empty()) return fail("empty key path");
      bool knownRoot = false;
      for (const auto& root : kRoots)
        if (rv::compareNoCase(parts[0], root.name) == 0) knownRoot = true;
      if (!knownRoot) return fail("unknown root key");
      current = &top;
      for (const auto& part : parts) current = child(current, part, true);
    } else if (fields[0] == "V") {
      if (!current) return fail("value before any key");
      std::string name, hex = fields.size() == 4 ? fields[3] : std::string();
      if (fields.size() != 4 || !unescape(fields[2], name) || hex.size() % 2 != 0) return fail("bad value line");
      if (name.find('\0') != std::string::npos) return fail("NUL in a value name");
      char* end = nullptr;
      unsigned long type = std::strtoul(fields[1].c_str(), &end, 10);
      if (fields[1].empty() || *end || type > 0xFFFFFFFFul) return fail("bad value type");
      Value v;
      v.name = rv::fromUtf8(name);
      v.type = static_cast<DWORD>(type);
      for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return fail("bad value data");
        v.data.push_back(static_cast<BYTE>(hi * 16 + lo));
      }
      if (Value* old = current->findValue(v.name)) *old = std::move(v);
      else current->values.push_back(std::move(v));
    } else {
      return fail("unknown line");
    }
  }
  if (marked && !ended) return fail("no end line (the file is cut)");
  return true;
}

void writeKey(std::ostream& out, const Key& key, const std::u16string& path) {
  out << "K\t" << escape(rv::toUtf8(path)) << "\n";
  static const char* kHex = "0123456789abcdef";
  for (const auto& v : key.values) {
    out << "V\t" << v.type << "\t" << escape(rv::toUtf8(v.name)) << "\t";
    for (BYTE b : v.data) out << kHex[b >> 4] << kHex[b & 15];
    out << "\n";
  }
  for (const auto& [unused, sub] : key.subkeys) writeKey(out, *sub, path + u"\\" + sub->name);
}

void makeFolders(const std::string& folder) {
  std::string partial;
  for (size_t i = 0; i <= folder.size(); ++i) {
    if (i == folder.size() || (folder[i] == '/' && i > 0)) {
      partial = folder.substr(0, i);
      ::mkdir(partial.c_str(), 0777);
    }
  }
}

void ensureLoaded(Registry& r) {
  const RegistryFolder where = registryFolder();
  const std::string& folder = where.path;
  std::string file = folder + "/registry.txt";
  const FileIdentity now = where.refusal.empty() ? identityOf(file) : FileIdentity{};
  if (r.loaded && folder == r.folder && now == r.file && where.refusal == r.refusal) return;
  r.loaded = true;
  r.folder = folder;
  r.refusal = where.refusal;
  r.file = now;
  r.error.clear();
  r.top = Key();
  if (!r.refusal.empty()) {
    // Nothing is read from a folder another user may have made, nor written into it.
    r.error = r.refusal;
    std::fprintf(stderr, "%s; the registry is unavailable\n", r.error.c_str());
    return;
  }
  std::string text;
  std::error_code ec;
  if (!rv::readWholeFile(file, text)) {
    if (!std::filesystem::exists(file, ec)) return;  // no file yet: an empty registry
    r.error = "registry file " + file + " cannot be read";
    std::fprintf(stderr, "%s; the registry is unavailable until it is repaired or removed\n", r.error.c_str());
    return;
  }
  std::istringstream in(text);
  Key parsed;
  std::string error;
  if (!parse(in, parsed, error)) {
    r.error = "registry file " + file + " is damaged (" + error + ")";
    std::fprintf(stderr, "%s; the registry is unavailable until it is repaired or removed\n", r.error.c_str());
    return;
  }
  r.top = std::move(parsed);
}

LSTATUS save(Registry& r) {
  makeFolders(r.folder);
  std::ostringstream out;
  out << kHeaderLine << "\n";
  for (const auto& [unused, root] : r.top.subkeys) writeKey(out, *root, root->name);
  out << kEndLine << "\n";
  const std::string suffix = ".tmp" + std::to_string(::getpid());
  if (rv::replaceFileWhole(r.folder + "/registry.txt", out.str(), suffix.c_str())) {
    r.file = identityOf(r.folder + "/registry.txt");
    return ERROR_SUCCESS;
  }
  // Memory gives back what the file holds, as after a change that never happened.
  r.loaded = false;
  ensureLoaded(r);
  return ERROR_CANTWRITE;
}

// The path of an open or predefined key; false for a handle that is neither.
bool pathOf(Registry& r, HKEY key, std::vector<std::u16string>& path) {
  for (const auto& root : kRoots)
    if (key == root.handle) {
      path = {root.name};
      return true;
    }
  auto* open = reinterpret_cast<OpenKey*>(key);
  if (!r.handles.count(open)) return false;
  path = open->path;
  return true;
}

// Resolves key + subKey to an existing key (or creates it). Sets status on failure.
Key* resolve(Registry& r, HKEY key, LPCWSTR subKey, bool create, std::vector<std::u16string>& path, LSTATUS& status,
             bool* created = nullptr) {
  ensureLoaded(r);
  if (!r.error.empty()) {
    status = r.refusal.empty() ? ERROR_REGISTRY_CORRUPT : ERROR_ACCESS_DENIED;
    return nullptr;
  }
  if (!pathOf(r, key, path)) {
    status = ERROR_INVALID_HANDLE;
    return nullptr;
  }
  Key* base = walk(r, path, path.size() == 1);  // root keys always exist
  if (!base) {
    status = ERROR_KEY_DELETED;
    return nullptr;
  }
  std::vector<std::u16string> parts = splitPath(subKey ? subKey : u"");
  Key* k = base;
  for (const auto& part : parts) {
    Key* next = child(k, part, false);
    if (!next) {
      if (!create) {
        status = ERROR_FILE_NOT_FOUND;
        return nullptr;
      }
      next = child(k, part, true);
      if (created) *created = true;
    }
    k = next;
    path.push_back(next->name);
  }
  status = ERROR_SUCCESS;
  return k;
}

// Runs `use` on the existing key that `key` and `subKey` designate, under the registry's lock; `use` also
// gets the key's path from the root.
template <class F>
LSTATUS withKey(HKEY key, LPCWSTR subKey, F&& use) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::vector<std::u16string> path;
  LSTATUS status;
  Key* k = resolve(r, key, subKey, false, path, status);
  if (!k) return status;
  if constexpr (std::is_invocable_v<F, Registry&, Key*, const std::vector<std::u16string>&>) return use(r, k, path);
  else return use(r, k);
}

HKEY newHandle(Registry& r, std::vector<std::u16string> path) {
  auto* open = new OpenKey{std::move(path)};
  r.handles.insert(open);
  return reinterpret_cast<HKEY>(open);
}

// Copies a name into a caller's buffer of *length units (terminator included); ERROR_MORE_DATA when short.
LSTATUS deliverName(const std::u16string& name, LPWSTR buffer, LPDWORD length) {
  if (!length) return ERROR_INVALID_PARAMETER;
  if (!buffer || *length <= name.size()) {
    *length = static_cast<DWORD>(name.size() + 1);
    return ERROR_MORE_DATA;
  }
  name.copy(buffer, name.size());
  buffer[name.size()] = 0;
  *length = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

// Copies value data; with a null buffer only the size is given.
LSTATUS deliverData(const Value& v, LPDWORD type, LPBYTE data, LPDWORD size) {
  if (type) *type = v.type;
  if (data && !size) return ERROR_INVALID_PARAMETER;
  if (!size) return ERROR_SUCCESS;
  DWORD needed = static_cast<DWORD>(v.data.size());
  if (!data) {
    *size = needed;
    return ERROR_SUCCESS;
  }
  if (*size < needed) {
    *size = needed;
    return ERROR_MORE_DATA;
  }
  if (needed) std::memcpy(data, v.data.data(), needed);
  *size = needed;
  return ERROR_SUCCESS;
}

}  // namespace

LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM, PHKEY result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::vector<std::u16string> path;
  LSTATUS status;
  if (!resolve(r, key, subKey, false, path, status)) return status;
  *result = newHandle(r, std::move(path));
  return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, LPSECURITY_ATTRIBUTES, PHKEY result,
                        LPDWORD disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::vector<std::u16string> path;
  LSTATUS status;
  bool created = false;
  if (!resolve(r, key, subKey, true, path, status, &created)) return status;
  if (created) {
    LSTATUS saved = save(r);
    if (saved != ERROR_SUCCESS) return saved;
  }
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *result = newHandle(r, std::move(path));
  return ERROR_SUCCESS;
}

LSTATUS RegOpenKeyW(HKEY key, LPCWSTR subKey, PHKEY result) {
  return RegOpenKeyExW(key, subKey, 0, KEY_ALL_ACCESS, result);
}

LSTATUS RegCreateKeyW(HKEY key, LPCWSTR subKey, PHKEY result) {
  return RegCreateKeyExW(key, subKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, result, nullptr);
}

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
  return withKey(key, nullptr, [&](Registry& r, Key* k) -> LSTATUS {
    Value* v = k->findValue(valueName ? valueName : u"");
    if (!v) return ERROR_FILE_NOT_FOUND;
    return deliverData(*v, type, data, dataSize);
  });
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize) {
  if (!data && dataSize) return ERROR_INVALID_PARAMETER;
  return withKey(key, nullptr, [&](Registry& r, Key* k) -> LSTATUS {
    std::u16string name = valueName ? valueName : u"";
    Value* v = k->findValue(name);
    if (!v) {
      k->values.push_back(Value{name, REG_NONE, {}});
      v = &k->values.back();
    }
    v->type = type;
    v->data.assign(data, data + dataSize);
    return save(r);
  });
}

LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName) {
  return withKey(key, nullptr, [&](Registry& r, Key* k) -> LSTATUS {
    std::u16string name = valueName ? valueName : u"";
    for (auto it = k->values.begin(); it != k->values.end(); ++it)
      if (rv::compareNoCase(it->name, name) == 0) {
        k->values.erase(it);
        return save(r);
      }
    return ERROR_FILE_NOT_FOUND;
  });
}

namespace {
LSTATUS deleteKey(HKEY key, LPCWSTR subKey, bool tree) {
  return withKey(key, subKey, [&](Registry& r, Key* k, const std::vector<std::u16string>& path) -> LSTATUS {
    if (tree && (!subKey || !*subKey)) {
      // Everything under the key goes; the key itself stays.
      k->subkeys.clear();
      k->values.clear();
      return save(r);
    }
    if (path.size() <= 1) return ERROR_ACCESS_DENIED;  // a root key cannot be deleted
    if (!tree && !k->subkeys.empty()) return ERROR_ACCESS_DENIED;
    std::vector<std::u16string> parentPath(path.begin(), path.end() - 1);
    Key* parent = walk(r, parentPath, false);
    if (!parent) return ERROR_KEY_DELETED;
    parent->subkeys.erase(lower(path.back()));
    return save(r);
  });
}
}  // namespace

LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
  if (!subKey || !*subKey) return ERROR_INVALID_PARAMETER;
  return deleteKey(key, subKey, false);
}

LSTATUS RegDeleteTreeW(HKEY key, LPCWSTR subKey) { return deleteKey(key, subKey, true); }

LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD, LPWSTR keyClass,
                      LPDWORD classLength, PFILETIME lastWriteTime) {
  return withKey(key, nullptr, [&](Registry& r, Key* k) -> LSTATUS {
    if (index >= k->subkeys.size()) return ERROR_NO_MORE_ITEMS;
    auto it = k->subkeys.begin();
    std::advance(it, index);
    if (keyClass && classLength && *classLength) keyClass[0] = 0;
    if (classLength) *classLength = 0;
    if (lastWriteTime) *lastWriteTime = FILETIME{0, 0};
    return deliverName(it->second->name, name, nameLength);
  });
}

LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameLength, LPDWORD, LPDWORD type,
                      LPBYTE data, LPDWORD dataSize) {
  return withKey(key, nullptr, [&](Registry& r, Key* k) -> LSTATUS {
    if (index >= k->values.size()) return ERROR_NO_MORE_ITEMS;
    const Value& v = k->values[index];
    LSTATUS named = deliverName(v.name, valueName, valueNameLength);
    if (named != ERROR_SUCCESS) return named;
    return deliverData(v, type, data, dataSize);
  });
}

LSTATUS RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, LPDWORD classLength, LPDWORD, LPDWORD subKeys,
                         LPDWORD maxSubKeyLength, LPDWORD maxClassLength, LPDWORD values, LPDWORD maxValueNameLength,
                         LPDWORD maxValueLength, LPDWORD securityDescriptor, PFILETIME lastWriteTime) {
  return withKey(key, nullptr, [&](Registry& r, Key* k) -> LSTATUS {
    DWORD maxKey = 0, maxName = 0, maxData = 0;
    for (const auto& [unused, sub] : k->subkeys) maxKey = std::max<DWORD>(maxKey, static_cast<DWORD>(sub->name.size()));
    for (const auto& v : k->values) {
      maxName = std::max<DWORD>(maxName, static_cast<DWORD>(v.name.size()));
      maxData = std::max<DWORD>(maxData, static_cast<DWORD>(v.data.size()));
    }
    if (keyClass && classLength && *classLength) keyClass[0] = 0;
    if (classLength) *classLength = 0;
    if (subKeys) *subKeys = static_cast<DWORD>(k->subkeys.size());
    if (maxSubKeyLength) *maxSubKeyLength = maxKey;
    if (maxClassLength) *maxClassLength = 0;
    if (values) *values = static_cast<DWORD>(k->values.size());
    if (maxValueNameLength) *maxValueNameLength = maxName;
    if (maxValueLength) *maxValueLength = maxData;
    if (securityDescriptor) *securityDescriptor = 0;
    if (lastWriteTime) *lastWriteTime = FILETIME{0, 0};
    return ERROR_SUCCESS;
  });
}

LSTATUS RegCloseKey(HKEY key) {
  for (const auto& root : kRoots)
    if (key == root.handle) return ERROR_SUCCESS;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto* open = reinterpret_cast<OpenKey*>(key);
  if (!r.handles.erase(open)) return ERROR_INVALID_HANDLE;
  delete open;
  return ERROR_SUCCESS;
}

LSTATUS RegFlushKey(HKEY key) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::vector<std::u16string> path;
  ensureLoaded(r);
  if (!r.error.empty()) return r.refusal.empty() ? ERROR_REGISTRY_CORRUPT : ERROR_ACCESS_DENIED;
  return pathOf(r, key, path) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

namespace rvRegistry {

std::string filePath() { return registryFolder().path + "/registry.txt"; }

void reload() {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.loaded = false;
  ensureLoaded(r);
}

std::string loadError() {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  ensureLoaded(r);
  return r.error;
}

}  // namespace rvRegistry
