// The stand-in Windows Installer: handles on packages, views, records and summary information; the store
// of installed products in the registry; installation, patching and the installer's log.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "packagefile.h"
#include "rvinstaller.h"
#include "rvprocessline.h"
#include "rvtext.h"

namespace {

// ---------------------------------------------------------------------------------------------------------
// Handles.

struct HandleObject {
  virtual ~HandleObject() = default;
};

struct DatabaseObject : HandleObject {
  std::shared_ptr<rvPackage::Connection> connection;
};

struct ViewObject : HandleObject {
  std::shared_ptr<rvPackage::Connection> connection;  // the view keeps its database open
  sqlite3_stmt* statement = nullptr;
  bool executed = false;
  ~ViewObject() override { sqlite3_finalize(statement); }
};

struct RecordObject : HandleObject {
  std::vector<std::string> fields;  // UTF-8, field 1 first
};

struct SummaryObject : HandleObject {
  std::map<UINT, rvPackage::SummaryValue> values;
};

// The installer's state in this process: its handles, its UI level and its log.
struct InstallerState {
  std::recursive_mutex mutex;
  std::map<MSIHANDLE, std::unique_ptr<HandleObject>> handles;
  MSIHANDLE nextHandle = 1;
  int uiLevel = INSTALLUILEVEL_DEFAULT;
  std::string logPath;  // ANSI code page
  DWORD logMode = 0;
  DWORD logAttributes = 0;
};

InstallerState& installer() {
  static auto* state = new InstallerState();
  return *state;
}

MSIHANDLE addHandle(std::unique_ptr<HandleObject> object) {
  InstallerState& s = installer();
  MSIHANDLE handle = s.nextHandle++;
  if (s.nextHandle == 0) s.nextHandle = 1;
  s.handles[handle] = std::move(object);
  return handle;
}

template <class T>
T* findHandle(MSIHANDLE handle) {
  auto found = installer().handles.find(handle);
  return found == installer().handles.end() ? nullptr : dynamic_cast<T*>(found->second.get());
}

// Copies a UTF-8 text into an ANSI buffer as the installer does: *size is the buffer's size in, the
// text's length out; ERROR_MORE_DATA (with what fits) when the buffer is too small.
UINT copyOut(const std::string& utf8, LPSTR buffer, LPDWORD size) {
  if (size == nullptr) return buffer ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
  const std::string text = rv::toCp1251(rv::fromUtf8(utf8));
  const DWORD room = *size;
  *size = static_cast<DWORD>(text.size());
  if (buffer == nullptr) return ERROR_SUCCESS;
  if (room == 0) return ERROR_MORE_DATA;
  const size_t n = std::min<size_t>(text.size(), room - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return text.size() < room ? ERROR_SUCCESS : ERROR_MORE_DATA;
}

std::string ansiToUtf8(LPCSTR text) { return text ? rv::toUtf8(rv::fromCp1251(text)) : std::string(); }

// ---------------------------------------------------------------------------------------------------------
// The store of installed products.

constexpr const char16_t* kUninstallKey = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// A product code in the installer's form: {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX} of hexadecimal digits.
bool isProductCode(const std::string& code) {
  if (code.size() != 38 || code.front() != '{' || code.back() != '}') return false;
  for (size_t i = 1; i < 37; ++i) {
    const char c = code[i];
    const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
    if (dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::u16string productKeyPath(const std::string& code) {
  return std::u16string(kUninstallKey) + u"\\" + rv::fromUtf8(code);
}

bool readText(HKEY key, const char16_t* name, std::string& utf8) {
  DWORD type = 0, size = 0;
  if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) return false;
  std::u16string text(size / sizeof(char16_t) + 1, u'\0');
  size = static_cast<DWORD>(text.size() * sizeof(char16_t));
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(text.data()), &size) != ERROR_SUCCESS)
    return false;
  utf8 = rv::toUtf8(text.c_str());
  return true;
}

void writeText(HKEY key, const char16_t* name, const std::string& utf8) {
  const std::u16string text = rv::fromUtf8(utf8);
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * sizeof(char16_t)));
}

std::vector<std::string> splitList(const std::string& list) { return rvProcessLine::splitList(list, ';'); }

// ---------------------------------------------------------------------------------------------------------
// The installer's log.

void appendLog(std::u16string text) {
  InstallerState& s = installer();
  if (s.logPath.empty() || s.logMode == 0) return;
  const std::string os = rv::osPath(rv::fromCp1251(s.logPath));
  std::error_code ec;
  const bool fresh = !std::filesystem::exists(os, ec) || std::filesystem::file_size(os, ec) == 0;
  std::FILE* file = std::fopen(os.c_str(), "ab");
  if (file == nullptr) return;
  std::string bytes;
  if (fresh) bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

std::u16string logStamp() {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  return rv::format(u"%04d.%02d.%02d  %02d:%02d:%02d", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
}

// Starts the log of one call: a log that is not appended to is begun afresh.
void startLog(const std::u16string& what) {
  InstallerState& s = installer();
  if (s.logPath.empty() || s.logMode == 0) return;
  if ((s.logAttributes & INSTALLLOGATTRIBUTES_APPEND) == 0) {
    std::error_code ec;
    std::filesystem::remove(rv::osPath(rv::fromCp1251(s.logPath)), ec);
  }
  appendLog(u"=== Logging started: " + logStamp() + u" ===\r\n" + what + u"\r\n");
}

void endLog(const std::u16string& result) {
  appendLog(u"MSI (c): " + result + u"\r\n=== Logging stopped: " + logStamp() + u" ===\r\n");
}

// ---------------------------------------------------------------------------------------------------------
// Command lines of the installer: PROPERTY=Value pairs, a value in double quotes when it holds blanks ("" is
// one quote inside).
bool parseProperties(LPCSTR commandLine, std::map<std::string, std::string>& properties) {
  const std::string text = commandLine ? commandLine : "";
  size_t i = 0;
  while (true) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i == text.size()) return true;
    const size_t equal = text.find('=', i);
    if (equal == std::string::npos) return false;
    std::string name = text.substr(i, equal - i);
    if (name.empty() || name.find_first_of(" \t\"") != std::string::npos) return false;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    i = equal + 1;
    std::string value;
    if (i < text.size() && text[i] == '"') {
      ++i;
      while (true) {
        if (i >= text.size()) return false;
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            value += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        value += text[i++];
      }
    } else {
      while (i < text.size() && text[i] != ' ' && text[i] != '\t') value += text[i++];
    }
    properties[name] = value;
  }
}

struct PackageProduct {
  std::string code, version, name;  // UTF-8
  std::string reboot;               // the package's REBOOT property
};

// The user at the installer's own dialogs: RV_MSI_USER_ACTION=cancel cancels every installation that shows
// a user interface (any level but none).
bool userCancels() {
  const char* action = std::getenv("RV_MSI_USER_ACTION");
  return action != nullptr && std::string(action) == "cancel" && (installer().uiLevel & 0x0F) != INSTALLUILEVEL_NONE;
}

// REBOOT=Force, on the command line or in the package: the installation needs a restart, which the
// installer leaves to its caller here.
bool rebootForced(const PackageProduct& package, std::map<std::string, std::string>& properties) {
  const std::string& reboot = properties.count("REBOOT") ? properties["REBOOT"] : package.reboot;
  return rv::compareNoCase(rv::fromUtf8(reboot), u"Force") == 0;
}

UINT readPackageProduct(LPCSTR packagePath, PackageProduct& product) {
  DWORD error = 0;
  auto connection = rvPackage::open(packagePath ? packagePath : "", error);
  if (!connection) return ERROR_INSTALL_PACKAGE_OPEN_FAILED;
  if (!connection->hasTable("Property") || !rvPackage::readProperty(*connection, "ProductCode", product.code) ||
      !isProductCode(product.code))
    return ERROR_INSTALL_PACKAGE_INVALID;
  rvPackage::readProperty(*connection, "ProductVersion", product.version);
  rvPackage::readProperty(*connection, "ProductName", product.name);
  rvPackage::readProperty(*connection, "REBOOT", product.reboot);
  return ERROR_SUCCESS;
}

// An administrative installation: the package copied into the image folder.
UINT makeAdministrativeImage(LPCSTR packagePath, const std::string& targetAnsi) {
  if (targetAnsi.empty()) return ERROR_INVALID_COMMAND_LINE;
  const std::filesystem::path from = rv::osPath(rv::fromCp1251(packagePath));
  const std::filesystem::path folder = rv::osPath(rv::fromCp1251(targetAnsi));
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::filesystem::copy_file(from, folder / from.filename(), std::filesystem::copy_options::overwrite_existing, ec);
  return ec ? ERROR_INSTALL_FAILURE : ERROR_SUCCESS;
}

UINT installOrRemove(LPCSTR packagePath, const PackageProduct& package,
                     std::map<std::string, std::string>& properties) {
  if (properties["ACTION"] == "ADMIN") return makeAdministrativeImage(packagePath, properties["TARGETDIR"]);
  rvInstaller::Product installed;
  const bool found = rvInstaller::findProduct(package.code, installed);
  if (rv::compareNoCase(rv::fromUtf8(properties["REMOVE"]), u"ALL") == 0) {
    if (!found) return ERROR_UNKNOWN_PRODUCT;
    rvInstaller::removeProduct(package.code);
    return ERROR_SUCCESS;
  }
  // Another version of the same product is changed only by a reinstallation.
  if (found && installed.state == INSTALLSTATE_DEFAULT && installed.version != package.version &&
      properties["REINSTALL"].empty())
    return ERROR_PRODUCT_VERSION;
  rvInstaller::Product product;
  product.code = package.code;
  product.state = INSTALLSTATE_DEFAULT;
  product.name = package.name;
  product.version = package.version;
  product.source = ansiToUtf8(packagePath);
  if (found) product.patches = installed.patches;
  return rvInstaller::putProduct(product) ? ERROR_SUCCESS : ERROR_INSTALL_FAILURE;
}

}  // namespace

namespace rvInstaller {

// ---------------------------------------------------------------------------------------------------------
// Packages for tests.

bool writePackage(const std::string& path, const std::map<std::string, std::string>& properties,
                  const std::map<int, std::string>& summary) {
  const std::string os = rv::osPath(rv::fromUtf8(path));
  std::error_code ec;
  std::filesystem::remove(os, ec);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(os.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  // Small pages, each keeping its last bytes for the checksum that sealing writes.
  int reserved = rvPackage::kPageChecksumBytes;
  bool ok =
      sqlite3_exec(db, "PRAGMA page_size=512; PRAGMA journal_mode=OFF;", nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_file_control(db, nullptr, SQLITE_FCNTL_RESERVE_BYTES, &reserved) == SQLITE_OK &&
      sqlite3_exec(db, "CREATE TABLE `_SummaryInformation` (`PropertyId` INTEGER PRIMARY KEY, `Value`);", nullptr,
                   nullptr, nullptr) == SQLITE_OK;
  if (ok && !properties.empty())
    ok = sqlite3_exec(db, "CREATE TABLE `Property` (`Property` TEXT PRIMARY KEY, `Value` TEXT)", nullptr, nullptr,
                      nullptr) == SQLITE_OK;
  auto insert = [&](const char* sql, auto bind) {
    sqlite3_stmt* statement = nullptr;
    if (!ok || sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
      ok = false;
      return;
    }
    bind(statement);
    ok = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
  };
  for (const auto& property : properties)
    insert("INSERT INTO `Property` VALUES (?1, ?2)", [&](sqlite3_stmt* s) {
      sqlite3_bind_text(s, 1, property.first.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 2, property.second.c_str(), -1, SQLITE_TRANSIENT);
    });
  for (const auto& entry : summary)
    insert("INSERT INTO `_SummaryInformation` VALUES (?1, ?2)", [&](sqlite3_stmt* s) {
      const int id = entry.first;
      sqlite3_bind_int(s, 1, id);
      // The code page, the counts and the security flags are numbers; every other property is a text.
      const bool number = id == PID_CODEPAGE || id == PID_PAGECOUNT || id == PID_WORDCOUNT || id == 16 || id == 19;
      if (number) sqlite3_bind_int(s, 2, std::atoi(entry.second.c_str()));
      else sqlite3_bind_text(s, 2, entry.second.c_str(), -1, SQLITE_TRANSIENT);
    });
  return sqlite3_close(db) == SQLITE_OK && ok && rvPackage::sealPages(os);
}

bool sealPackage(const std::string& path) { return rvPackage::sealPages(rv::osPath(rv::fromUtf8(path))); }

// ---------------------------------------------------------------------------------------------------------
// The store.

bool findProduct(const std::string& code, Product& product) {
  HKEY key = nullptr;
  if (!isProductCode(code) ||
      RegOpenKeyExW(HKEY_LOCAL_MACHINE, productKeyPath(code).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  product = Product();
  product.code = code;
  DWORD state = 0, type = 0, size = sizeof state;
  if (RegQueryValueExW(key, u"InstallState", nullptr, &type, reinterpret_cast<LPBYTE>(&state), &size) ==
          ERROR_SUCCESS &&
      type == REG_DWORD)
    product.state = static_cast<int>(state);
  readText(key, u"DisplayName", product.name);
  readText(key, u"DisplayVersion", product.version);
  readText(key, u"InstallSource", product.source);
  readText(key, u"Patches", product.patches);
  RegCloseKey(key);
  return true;
}

bool putProduct(const Product& product) {
  if (!isProductCode(product.code)) return false;
  removeProduct(product.code);
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, productKeyPath(product.code).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  const DWORD state = static_cast<DWORD>(product.state);
  const bool ok = RegSetValueExW(key, u"InstallState", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&state),
                                 sizeof state) == ERROR_SUCCESS;
  writeText(key, u"DisplayName", product.name);
  if (!product.version.empty()) writeText(key, u"DisplayVersion", product.version);
  writeText(key, u"InstallSource", product.source);
  if (!product.patches.empty()) writeText(key, u"Patches", product.patches);
  RegCloseKey(key);
  return ok;
}

void removeProduct(const std::string& code) {
  if (isProductCode(code)) RegDeleteTreeW(HKEY_LOCAL_MACHINE, productKeyPath(code).c_str());
}

// ---------------------------------------------------------------------------------------------------------
// State for tests.

int uiLevel() {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  return installer().uiLevel;
}

std::string logPath() {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  return installer().logPath;
}

DWORD logMode() {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  return installer().logMode;
}

DWORD logAttributes() {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  return installer().logAttributes;
}

void reset() {
  InstallerState& s = installer();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.handles.clear();
  s.uiLevel = INSTALLUILEVEL_DEFAULT;
  s.logPath.clear();
  s.logMode = 0;
  s.logAttributes = 0;
}

size_t openHandles() {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  return installer().handles.size();
}

// ---------------------------------------------------------------------------------------------------------
// The entry points.

INSTALLUILEVEL setInternalUI(INSTALLUILEVEL level, HWND*) {
  InstallerState& s = installer();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  const int base = level & 0x0F;
  if (base > INSTALLUILEVEL_FULL) return INSTALLUILEVEL_NOCHANGE;
  const auto previous = static_cast<INSTALLUILEVEL>(s.uiLevel);
  if (base != INSTALLUILEVEL_NOCHANGE) s.uiLevel = level;
  return previous;
}

UINT enableLog(DWORD logMode, LPCSTR logFile, DWORD logAttributes) {
  InstallerState& s = installer();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.logMode = logFile && *logFile ? logMode : 0;
  s.logPath = s.logMode ? logFile : "";
  s.logAttributes = logAttributes;
  return ERROR_SUCCESS;
}

UINT installProduct(LPCSTR packagePath, LPCSTR commandLine) {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  if (packagePath == nullptr || *packagePath == 0) return ERROR_INVALID_PARAMETER;
  startLog(u"Installing the package '" + rv::fromCp1251(packagePath) + u"'.");
  PackageProduct package;
  std::map<std::string, std::string> properties;
  UINT result = readPackageProduct(packagePath, package);
  if (result == ERROR_SUCCESS && !parseProperties(commandLine, properties)) result = ERROR_INVALID_COMMAND_LINE;
  if (result == ERROR_SUCCESS && userCancels()) result = ERROR_INSTALL_USEREXIT;
  if (result == ERROR_SUCCESS) result = installOrRemove(packagePath, package, properties);
  const std::u16string name = rv::fromUtf8(package.name);
  if (result == ERROR_SUCCESS && rebootForced(package, properties)) {
    endLog(u"Product: " + name + u" -- Installation completed successfully; a restart is needed.");
    return ERROR_SUCCESS_REBOOT_REQUIRED;
  }
  endLog(result == ERROR_SUCCESS ? u"Product: " + name + u" -- Installation completed successfully."
                                 : rv::format(u"Product: %s -- Installation failed (error %u).", name.c_str(), result));
  return result;
}

UINT reinstallProduct(LPCSTR product, DWORD) {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  const std::string code = product ? product : "";
  if (!isProductCode(code)) return ERROR_INVALID_PARAMETER;
  Product installed;
  return findProduct(code, installed) && installed.state == INSTALLSTATE_DEFAULT ? ERROR_SUCCESS
                                                                                 : ERROR_UNKNOWN_PRODUCT;
}

UINT applyPatch(LPCSTR patchPackage, LPCSTR installPackage, INSTALLTYPE installType, LPCSTR commandLine) {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  if (patchPackage == nullptr || *patchPackage == 0) return ERROR_INVALID_PARAMETER;
  startLog(u"Applying the patch '" + rv::fromCp1251(patchPackage) + u"'.");
  auto finish = [](UINT result, const std::u16string& what) {
    endLog(result == ERROR_SUCCESS ? what : rv::format(u"Patch failed (error %u).", result));
    return result;
  };
  DWORD error = 0;
  auto connection = rvPackage::open(patchPackage, error);
  if (!connection) return finish(ERROR_PATCH_PACKAGE_OPEN_FAILED, {});
  const auto summary = rvPackage::readSummary(*connection);
  const auto targets = summary.find(PID_TEMPLATE);
  const auto code = summary.find(PID_REVNUMBER);
  if (connection->hasTable("Property") || targets == summary.end() || targets->second.isNumber ||
      code == summary.end() || code->second.isNumber || code->second.text.empty())
    return finish(ERROR_PATCH_PACKAGE_INVALID, {});
  std::map<std::string, std::string> properties;
  if (!parseProperties(commandLine, properties)) return finish(ERROR_INVALID_COMMAND_LINE, {});
  if (userCancels()) return finish(ERROR_INSTALL_USEREXIT, {});
  const std::string patchCode = code->second.text;
  if (installType == INSTALLTYPE_NETWORK_IMAGE) {
    struct stat st;
    const bool found = installPackage && ::stat(rv::osPath(rv::fromCp1251(installPackage)).c_str(), &st) == 0;
    return finish(found ? ERROR_SUCCESS : ERROR_PATCH_TARGET_NOT_FOUND,
                  u"Patch " + rv::fromUtf8(patchCode) + u" applied to the image '" +
                      rv::fromCp1251(installPackage ? installPackage : "") + u"'.");
  }
  std::u16string applied;
  bool anyApplied = false;
  for (const std::string& target : splitList(targets->second.text)) {
    Product product;
    if (!findProduct(target, product) || product.state != INSTALLSTATE_DEFAULT) continue;
    std::vector<std::string> patches = splitList(product.patches);
    if (std::find(patches.begin(), patches.end(), patchCode) == patches.end())
      product.patches += (product.patches.empty() ? "" : ";") + patchCode;
    putProduct(product);
    applied += (anyApplied ? u", " : u"") + rv::fromUtf8(product.name);
    anyApplied = true;
  }
  if (!anyApplied) return finish(ERROR_PATCH_TARGET_NOT_FOUND, {});
  return finish(ERROR_SUCCESS, u"Patch " + rv::fromUtf8(patchCode) + u" applied to " + applied + u".");
}

INSTALLSTATE queryProductState(LPCSTR product) {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  const std::string code = product ? product : "";
  if (!isProductCode(code)) return INSTALLSTATE_INVALIDARG;
  Product found;
  if (!findProduct(code, found)) return INSTALLSTATE_UNKNOWN;
  return static_cast<INSTALLSTATE>(found.state);
}

UINT getProductInfo(LPCSTR product, LPCSTR property, LPSTR value, LPDWORD valueSize) {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  const std::string code = product ? product : "";
  if (!isProductCode(code) || property == nullptr) return ERROR_INVALID_PARAMETER;
  Product found;
  if (!findProduct(code, found)) return ERROR_UNKNOWN_PRODUCT;
  const std::string name = property;
  const std::string* text = nullptr;
  if (name == INSTALLPROPERTY_VERSIONSTRING) text = found.version.empty() ? nullptr : &found.version;
  else if (name == INSTALLPROPERTY_PRODUCTNAME || name == INSTALLPROPERTY_INSTALLEDPRODUCTNAME) text = &found.name;
  else if (name == "InstallSource") text = &found.source;
  if (text == nullptr) return ERROR_UNKNOWN_PROPERTY;
  return copyOut(*text, value, valueSize);
}

UINT closeHandle(MSIHANDLE handle) {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  if (handle == 0) return ERROR_SUCCESS;
  return installer().handles.erase(handle) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

UINT openDatabase(LPCSTR databasePath, LPCSTR persist, MSIHANDLE* database) {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  if (database == nullptr || databasePath == nullptr) return ERROR_INVALID_PARAMETER;
  *database = 0;
  // Packages are only read here: every other way of opening is refused.
  if (persist != MSIDBOPEN_READONLY) return ERROR_INVALID_PARAMETER;
  DWORD error = 0;
  auto connection = rvPackage::open(databasePath, error);
  // A patch is no database for this call.
  if (!connection || !connection->hasTable("Property")) return ERROR_OPEN_FAILED;
  auto object = std::make_unique<DatabaseObject>();
  object->connection = std::move(connection);
  *database = addHandle(std::move(object));
  return ERROR_SUCCESS;
}

UINT databaseOpenView(MSIHANDLE database, LPCSTR query, MSIHANDLE* view) {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  if (view == nullptr || query == nullptr) return ERROR_INVALID_PARAMETER;
  *view = 0;
  auto* db = findHandle<DatabaseObject>(database);
  if (db == nullptr) return ERROR_INVALID_HANDLE;
  const std::string text = query;
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || rv::compareNoCase(rv::fromUtf8(text.substr(first, 6)), u"SELECT") != 0)
    return ERROR_BAD_QUERY_SYNTAX;
  sqlite3_stmt* statement = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db->connection->db(), text.c_str(), -1, &statement, &tail) != SQLITE_OK ||
      statement == nullptr || !sqlite3_stmt_readonly(statement) ||
      std::string(tail ? tail : "").find_first_not_of(" \t\r\n") != std::string::npos) {
    sqlite3_finalize(statement);
    return ERROR_BAD_QUERY_SYNTAX;
  }
  auto object = std::make_unique<ViewObject>();
  object->connection = db->connection;
  object->statement = statement;
  *view = addHandle(std::move(object));
  return ERROR_SUCCESS;
}

UINT viewExecute(MSIHANDLE view, MSIHANDLE parameters) {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  auto* object = findHandle<ViewObject>(view);
  if (object == nullptr) return ERROR_INVALID_HANDLE;
  if (parameters != 0) return ERROR_INVALID_PARAMETER;  // views here take no parameters
  sqlite3_reset(object->statement);
  object->executed = true;
  return ERROR_SUCCESS;
}

UINT viewFetch(MSIHANDLE view, MSIHANDLE* record) {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  if (record == nullptr) return ERROR_INVALID_PARAMETER;
  *record = 0;
  auto* object = findHandle<ViewObject>(view);
  if (object == nullptr) return ERROR_INVALID_HANDLE;
  if (!object->executed) return ERROR_FUNCTION_FAILED;
  const int step = sqlite3_step(object->statement);
  if (step == SQLITE_DONE) return ERROR_NO_MORE_ITEMS;
  if (step != SQLITE_ROW) return ERROR_FUNCTION_FAILED;
  auto fetched = std::make_unique<RecordObject>();
  for (int i = 0; i < sqlite3_column_count(object->statement); ++i) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(object->statement, i));
    fetched->fields.emplace_back(text ? text : "",
                                 text ? static_cast<size_t>(sqlite3_column_bytes(object->statement, i)) : 0);
  }
  *record = addHandle(std::move(fetched));
  return ERROR_SUCCESS;
}

UINT recordGetString(MSIHANDLE record, UINT field, LPSTR value, LPDWORD valueSize) {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  auto* object = findHandle<RecordObject>(record);
  if (object == nullptr) return ERROR_INVALID_HANDLE;
  if (field > object->fields.size()) return ERROR_INVALID_PARAMETER;
  // Field 0 is the record's format text, which records read from a view do not have.
  return copyOut(field == 0 ? std::string() : object->fields[field - 1], value, valueSize);
}

UINT getSummaryInformation(MSIHANDLE database, LPCSTR databasePath, UINT, MSIHANDLE* summary) {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  if (summary == nullptr) return ERROR_INVALID_PARAMETER;
  *summary = 0;
  std::shared_ptr<rvPackage::Connection> connection;
  if (database != 0) {
    auto* db = findHandle<DatabaseObject>(database);
    if (db == nullptr) return ERROR_INVALID_HANDLE;
    connection = db->connection;
  } else {
    DWORD error = 0;
    connection = rvPackage::open(databasePath ? databasePath : "", error);
    if (!connection) return ERROR_INSTALL_PACKAGE_OPEN_FAILED;
  }
  auto object = std::make_unique<SummaryObject>();
  object->values = rvPackage::readSummary(*connection);
  *summary = addHandle(std::move(object));
  return ERROR_SUCCESS;
}

UINT summaryInfoGetProperty(MSIHANDLE summary, UINT property, PUINT dataType, LPINT intValue, FILETIME* timeValue,
                            LPSTR textValue, LPDWORD textSize) {
  std::lock_guard<std::recursive_mutex> lock(installer().mutex);
  auto* object = findHandle<SummaryObject>(summary);
  if (object == nullptr) return ERROR_INVALID_HANDLE;
  if (property > 19) return ERROR_UNKNOWN_PROPERTY;
  if (timeValue) *timeValue = FILETIME{0, 0};
  auto found = object->values.find(property);
  if (found == object->values.end()) {
    if (dataType) *dataType = VT_EMPTY;
    return copyOut(std::string(), textValue, textSize);
  }
  if (found->second.isNumber) {
    if (dataType) *dataType = VT_I4;
    if (intValue) *intValue = found->second.number;
    return ERROR_SUCCESS;
  }
  if (dataType) *dataType = VT_LPSTR;
  return copyOut(found->second.text, textValue, textSize);
}

}  // namespace rvInstaller
