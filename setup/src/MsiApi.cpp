// The Windows Installer bound by name, and the questions asked of a package.
#include "MsiApi.h"

#include <utility>

#include "SetupContext.h"

namespace {

constexpr DWORD kPackagePropertyBuffer = 260;
constexpr DWORD kTemplateBuffer = 64;
constexpr DWORD kVersionStringBuffer = 260;

template <class Function>
bool bindEntry(HMODULE module, const char* name, Function& entry) {
  entry = reinterpret_cast<Function>(GetProcAddress(module, name));
  return entry != nullptr;
}

// Closes an installer handle when it goes.
class MsiHandleCloser {
public:
  MsiHandleCloser(const CMsiApi& api, MSIHANDLE& handle) : m_api(api), m_handle(handle) {}
  ~MsiHandleCloser() {
    if (m_handle != 0) m_api.MsiCloseHandle(m_handle);
  }

private:
  const CMsiApi& m_api;
  MSIHANDLE& m_handle;
};

}  // namespace

CMsiApi::CMsiApi() {
  m_module = LoadLibraryExA("msi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (m_module == nullptr) return;
  // MsiReinstallProductA is required with the others, although no step calls it.
  m_usable = bindEntry(m_module, "MsiSetInternalUI", MsiSetInternalUI) &&
             bindEntry(m_module, "MsiInstallProductA", MsiInstallProductA) &&
             bindEntry(m_module, "MsiApplyPatchA", MsiApplyPatchA) &&
             bindEntry(m_module, "MsiReinstallProductA", MsiReinstallProductA) &&
             bindEntry(m_module, "MsiQueryProductStateA", MsiQueryProductStateA) &&
             bindEntry(m_module, "MsiOpenDatabaseA", MsiOpenDatabaseA) &&
             bindEntry(m_module, "MsiDatabaseOpenViewA", MsiDatabaseOpenViewA) &&
             bindEntry(m_module, "MsiViewExecute", MsiViewExecute) &&
             bindEntry(m_module, "MsiViewFetch", MsiViewFetch) &&
             bindEntry(m_module, "MsiRecordGetStringA", MsiRecordGetStringA) &&
             bindEntry(m_module, "MsiCloseHandle", MsiCloseHandle) &&
             bindEntry(m_module, "MsiGetProductInfoA", MsiGetProductInfoA) &&
             bindEntry(m_module, "MsiEnableLogA", MsiEnableLogA) &&
             bindEntry(m_module, "MsiGetSummaryInformationA", MsiGetSummaryInformationA) &&
             bindEntry(m_module, "MsiSummaryInfoGetPropertyA", MsiSummaryInfoGetPropertyA);
}

CMsiApi::~CMsiApi() {
  if (m_module != nullptr) FreeLibrary(m_module);
}

bool QueryPackageProperty(const CMsiApi& api, MSIHANDLE database, const char* query, std::string& result) {
  MSIHANDLE view = 0, record = 0;
  MsiHandleCloser closeView(api, view);
  MsiHandleCloser closeRecord(api, record);
  if (api.MsiDatabaseOpenViewA(database, query, &view) != ERROR_SUCCESS) return false;
  if (api.MsiViewExecute(view, 0) != ERROR_SUCCESS) return false;
  if (api.MsiViewFetch(view, &record) != ERROR_SUCCESS) return false;
  char value[kPackagePropertyBuffer] = {};
  DWORD size = kPackagePropertyBuffer;
  if (api.MsiRecordGetStringA(record, 1, value, &size) != ERROR_SUCCESS) return false;
  result = value;
  return true;
}

bool ReadPackageInfo(const std::string& packagePath) {
  CMsiApi api;
  if (!api.IsUsable()) return false;
  MSIHANDLE database = 0;
  if (api.MsiOpenDatabaseA(packagePath.c_str(), MSIDBOPEN_READONLY, &database) != ERROR_SUCCESS) return false;
  MsiHandleCloser closeDatabase(api, database);
  if (!QueryPackageProperty(api, database, kQueryProductName, g_SetupContext.productName)) return false;
  if (!QueryPackageProperty(api, database, kQueryProductVersion, g_SetupContext.productVersion)) return false;
  MSIHANDLE summary = 0;
  MsiHandleCloser closeSummary(api, summary);
  if (api.MsiGetSummaryInformationA(database, nullptr, 0, &summary) != ERROR_SUCCESS) return false;
  UINT type = 0;
  INT number = 0;
  FILETIME time{};
  char templateText[kTemplateBuffer] = {};
  DWORD size = kTemplateBuffer;
  if (api.MsiSummaryInfoGetPropertyA(summary, PID_TEMPLATE, &type, &number, &time, templateText, &size) !=
      ERROR_SUCCESS)
    return false;
  g_SetupContext.packageTemplate = templateText;
  return true;
}

std::string GetPackagePlatform() {
  const std::string& templateText = g_SetupContext.packageTemplate;
  const size_t semicolon = templateText.find(';');
  return semicolon != std::string::npos && semicolon > 0 ? templateText.substr(0, semicolon) : std::string();
}

bool GetProductState(const std::string& packagePath, int* advertised, int* comparison) {
  CMsiApi api;
  if (!api.IsUsable()) return false;
  MSIHANDLE database = 0;
  if (api.MsiOpenDatabaseA(packagePath.c_str(), MSIDBOPEN_READONLY, &database) != ERROR_SUCCESS) return false;
  MsiHandleCloser closeDatabase(api, database);
  std::string productCode, packageVersion;
  if (!QueryPackageProperty(api, database, kQueryProductCode, productCode) ||
      !QueryPackageProperty(api, database, kQueryProductVersion, packageVersion))
    return false;
  const INSTALLSTATE state = api.MsiQueryProductStateA(productCode.c_str());
  if (advertised != nullptr) *advertised = state == INSTALLSTATE_ADVERTISED ? 1 : 0;
  if (state != INSTALLSTATE_DEFAULT) return false;
  if (comparison != nullptr) {
    char installed[kVersionStringBuffer] = {};
    DWORD size = kVersionStringBuffer;
    if (api.MsiGetProductInfoA(productCode.c_str(), INSTALLPROPERTY_VERSIONSTRING, installed, &size) != ERROR_SUCCESS)
      *comparison = -1;
    else *comparison = CompareVersions(ParseVersion(installed), ParseVersion(packageVersion.c_str()));
  }
  return true;
}

SetupVersion ParseVersion(const char* text) {
  WORD parts[4] = {0, 0, 0, 0};
  const char* at = text ? text : "";
  for (int part = 0; part < 4 && *at; ++part) {
    // The part's leading number, kept to its low 16 bits (arithmetic modulo 2^32 keeps them exactly).
    uint32_t value = 0;
    for (; *at >= '0' && *at <= '9'; ++at) value = value * 10u + static_cast<uint32_t>(*at - '0');
    parts[part] = static_cast<WORD>(value & 0xFFFFu);
    while (*at && *at != '.') ++at;
    if (*at == '.') ++at;
  }
  SetupVersion version;
  version.high = (static_cast<DWORD>(parts[0]) << 16) | parts[1];
  version.low = (static_cast<DWORD>(parts[2]) << 16) | parts[3];
  return version;
}

int CompareVersions(SetupVersion installed, SetupVersion package) {
  const std::pair<DWORD, DWORD> halves[] = {{installed.high, package.high}, {installed.low, package.low}};
  for (const auto& [a, b] : halves) {
    for (int shift : {16, 0}) {
      const DWORD partA = (a >> shift) & 0xFFFFu, partB = (b >> shift) & 0xFFFFu;
      if (partA != partB) return partA < partB ? -1 : 1;
    }
  }
  return 0;
}
